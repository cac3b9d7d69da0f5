-- The users and the terminals of the sales points.

-- Mode '0' lists every user, '3' one. Unlike actusr(), it takes the user before the seller.
CREATE FUNCTION dspusr(xmodo text, xusuario text DEFAULT '', xcodvendedor text DEFAULT '')
RETURNS TABLE (codvendedor text, nombre_vend text, usuario text, nombre_usua text,
               direccion_usua text, telefono_usua text, email_usua text, estado_usua text,
               clave_usua text, permisos text)
LANGUAGE sql STABLE AS $$
  SELECT u.codvendedor, v.nombre_vend, u.usuario, u.nombre_usua, u.direccion_usua,
         u.telefono_usua, u.email_usua, u.estado_usua, u.clave_usua, u.permisos
  FROM usuarios u
  JOIN vendedor v USING (codvendedor)
  WHERE xmodo = '0' OR (xmodo = '3' AND u.codvendedor = (SELECT vendedor_de(xcodvendedor))
                        AND upper(u.usuario) = upper(rtrim(xusuario)))
  ORDER BY u.codvendedor, u.usuario
$$;

-- Mode '1' adds, '2' changes everything but the permissions and the workstation, '3' deletes,
-- '4' changes only the permissions.
CREATE FUNCTION actusr(xmodo text, xcodvendedor text, xusuario text, xnombre_usua text,
                       xdireccion_usua text, xtelefono_usua text, xclave_usua text,
                       xemail_usua text, xestado_usua text, xpermiso text,
                       xoperador text DEFAULT NULL, OUT return_value integer)
LANGUAGE plpgsql AS $$
DECLARE
  agencia text := vendedor_de(xcodvendedor);
  codigo text := coalesce((SELECT usuario FROM usuarios
                           WHERE codvendedor = agencia AND upper(usuario) = upper(rtrim(xusuario))),
                          rtrim(xusuario));
  estado_valido boolean := xestado_usua IN ('1', '2', '3');
BEGIN
  IF xmodo = '1' AND estado_valido AND agencia IS NOT NULL AND NOT en_blanco(codigo) THEN
    INSERT INTO usuarios (codvendedor, usuario, nombre_usua, direccion_usua, telefono_usua,
                          clave_usua, email_usua, estado_usua, permisos)
    VALUES (agencia, codigo, xnombre_usua, xdireccion_usua, xtelefono_usua, xclave_usua,
            xemail_usua, xestado_usua, xpermiso)
    ON CONFLICT DO NOTHING;
  ELSIF xmodo = '2' AND estado_valido THEN
    UPDATE usuarios
    SET nombre_usua = xnombre_usua, direccion_usua = xdireccion_usua,
        telefono_usua = xtelefono_usua, clave_usua = xclave_usua, email_usua = xemail_usua,
        estado_usua = xestado_usua
    WHERE codvendedor = agencia AND usuario = codigo;
  ELSIF xmodo = '3' THEN
    DELETE FROM usuarios WHERE codvendedor = agencia AND usuario = codigo;
  ELSIF xmodo = '4' THEN
    UPDATE usuarios SET permisos = xpermiso WHERE codvendedor = agencia AND usuario = codigo;
  END IF;

  return_value := 1;
  IF FOUND THEN
    PERFORM registrar_uso(xoperador, coalesce(accion_del_modo(xmodo), 'PERMISOS'),
                          format('Usuario %s del vendedor %s', codigo, agencia));
    return_value := 0;
  END IF;
END $$;

-- Searches sellers by code ('1') or name ('2'), and terminals by serial ('3') or seller's code
-- ('4'). The text may stand anywhere, in either case, and has no wildcards; empty finds all.
CREATE FUNCTION dspserialven(xmodo text, xvendedor text,
                             OUT return_value integer, OUT filas refcursor)
LANGUAGE plpgsql AS $$
DECLARE
  buscado text := upper(coalesce(xvendedor, ''));
BEGIN
  return_value := 0;
  IF xmodo IN ('1', '2') THEN
    OPEN filas FOR
      SELECT codvendedor, nombre_vend FROM vendedor
      WHERE strpos(upper(CASE xmodo WHEN '1' THEN codvendedor ELSE nombre_vend END), buscado) > 0
      ORDER BY codvendedor;
  ELSIF xmodo IN ('3', '4') THEN
    OPEN filas FOR
      SELECT s.serial, s.codvendedor, v.nombre_vend, s.usuario
      FROM seriales s
      LEFT JOIN vendedor v USING (codvendedor)
      WHERE strpos(upper(CASE xmodo WHEN '3' THEN s.serial ELSE coalesce(s.codvendedor, '') END),
                   buscado) > 0
      ORDER BY s.serial;
  ELSE
    return_value := 1;
  END IF;
END $$;

-- Mode '1' lists every terminal, '2' assigns one to a seller, '3' deletes one, '4' lists the
-- sellers. A terminal keeps the user code it registered with, whatever xusuario says.
CREATE FUNCTION actseriales(xmodo text, xserial text, xusuario text, xvendedor text,
                            xoperador text DEFAULT NULL,
                            OUT return_value integer, OUT filas refcursor)
LANGUAGE plpgsql AS $$
DECLARE
  agencia text := vendedor_de(xvendedor);
BEGIN
  IF xmodo IN ('1', '4') THEN
    SELECT * INTO return_value, filas
    FROM dspserialven(CASE xmodo WHEN '1' THEN '3' ELSE '1' END, '');
    RETURN;
  END IF;

  IF xmodo = '2' AND agencia IS NOT NULL THEN
    UPDATE seriales SET codvendedor = agencia WHERE upper(rtrim(serial)) = upper(rtrim(xserial));
  ELSIF xmodo = '3' THEN
    DELETE FROM seriales WHERE upper(rtrim(serial)) = upper(rtrim(xserial));
  END IF;

  return_value := 1;
  IF FOUND THEN
    PERFORM registrar_uso(xoperador, accion_del_modo(xmodo),
                          concat('Serial ', rtrim(xserial), ' al vendedor ' || agencia));
    return_value := 0;
  END IF;
END $$;
