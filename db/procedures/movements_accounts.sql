-- Bank accounts, the sellers' expenses, and the reports of movements, accounts and expenses.

-- Mode '0' lists every account; any other mode, the one named.
CREATE FUNCTION dspcuentas(xmodo text, xcodigo_cuenta text DEFAULT '')
RETURNS TABLE (codigo_cuenta text, banco_cuenta text, nro_cuenta text) LANGUAGE sql STABLE AS $$
  SELECT codigo_cuenta, banco_cuenta, nro_cuenta FROM cuentas
  WHERE xmodo = '0' OR codigo_cuenta = cuenta_de(xcodigo_cuenta)
  ORDER BY codigo_cuenta
$$;

-- Mode '1' adds, '2' modifies, '3' deletes an account that no movement names. A code has no
-- blanks, because the lists that offer it end the code at the first one.
CREATE FUNCTION actcuentas(xmodo text, xcodigo_cuenta text, xbanco_cuenta text, xnro_cuenta text,
                           OUT return_value integer)
LANGUAGE plpgsql AS $$
BEGIN
  IF xmodo = '1' AND btrim(xcodigo_cuenta) ~ '^\S+$' THEN
    INSERT INTO cuentas VALUES (btrim(xcodigo_cuenta), xbanco_cuenta, xnro_cuenta)
    ON CONFLICT DO NOTHING;
  ELSIF xmodo = '2' THEN
    UPDATE cuentas SET banco_cuenta = xbanco_cuenta, nro_cuenta = xnro_cuenta
    WHERE codigo_cuenta = cuenta_de(xcodigo_cuenta);
  ELSIF xmodo = '3' THEN
    DELETE FROM cuentas WHERE codigo_cuenta = cuenta_de(xcodigo_cuenta);
  END IF;
  return_value := CASE WHEN FOUND THEN 0 ELSE 1 END;
EXCEPTION WHEN foreign_key_violation THEN
  return_value := 1;
END $$;

CREATE FUNCTION dspgastos(xfecha text, xcodigo_vend text, xtipo_descuento text)
RETURNS TABLE (vendedor text, nrogasto text, fecha_gasto date, descri_gasto text,
               monto_gasto numeric, observa_gasto text)
LANGUAGE sql STABLE AS $$
  SELECT vendedor, nrogasto, fecha_gasto, descri_gasto, monto_gasto, observa_gasto
  FROM gastos
  WHERE vendedor = (SELECT vendedor_de(xcodigo_vend)) AND fecha_gasto = a_fecha(xfecha)
    AND tipo_descuento = xtipo_descuento
  ORDER BY nrogasto
$$;

-- Mode '0' adds, '1' modifies, '2' deletes and lists what remains. Number, seller and date
-- identify an expense; its amount is in whole units, of at most nine digits: one with cents is
-- refused, not rounded.
CREATE FUNCTION actgastos(xmodo text, xnrogasto text, xdescri_gasto text, xmonto_gasto numeric,
                          xfecha_gasto text, xvendedor text, xobserva_gasto text,
                          xtipo_descuento text, OUT return_value integer, OUT filas refcursor)
LANGUAGE plpgsql AS $$
DECLARE
  codigo text := vendedor_de(xvendedor);
  dia date := fecha_o_nulo(xfecha_gasto);
  importe numeric := xmonto_gasto;
  numero text;
BEGIN
  return_value := 1;
  IF codigo IS NULL OR dia IS NULL OR en_blanco(xnrogasto) OR importe <> trunc(importe)
     OR abs(importe) >= 1e9 THEN
    RETURN;
  END IF;
  -- The key alone would let two desks add 'g1' and 'G1' at once.
  PERFORM esperar_turno('gastos', codigo);
  numero := coalesce((SELECT nrogasto FROM gastos
                      WHERE vendedor = codigo AND fecha_gasto = dia
                        AND upper(btrim(nrogasto)) = upper(btrim(xnrogasto))), btrim(xnrogasto));

  IF xmodo = '0' THEN
    INSERT INTO gastos (nrogasto, descri_gasto, monto_gasto, fecha_gasto, vendedor, observa_gasto,
                        tipo_descuento)
    VALUES (numero, xdescri_gasto, importe, dia, codigo, xobserva_gasto, xtipo_descuento)
    ON CONFLICT DO NOTHING;
  ELSIF xmodo = '1' THEN
    UPDATE gastos
    SET descri_gasto = xdescri_gasto, monto_gasto = importe, observa_gasto = xobserva_gasto
    WHERE (vendedor, fecha_gasto, nrogasto, tipo_descuento) = (codigo, dia, numero, xtipo_descuento);
  ELSIF xmodo = '2' THEN
    DELETE FROM gastos
    WHERE (vendedor, fecha_gasto, nrogasto, tipo_descuento) = (codigo, dia, numero, xtipo_descuento);
    OPEN filas FOR SELECT * FROM dspgastos(xfecha_gasto, codigo, xtipo_descuento);
  ELSE
    RETURN;
  END IF;
  return_value := CASE WHEN FOUND THEN 0 ELSE 1 END;
END $$;

-- There is one report, whatever the mode.
CREATE FUNCTION rptmov(xmodo text, xdesde text, xhasta text, xvendedor text, xtipo text)
RETURNS TABLE (cod_vendedor text, nombre_vend text, fecha_mov date, tipo text, monto_mov numeric)
LANGUAGE sql STABLE AS $$
  SELECT m.cod_vendedor, v.nombre_vend, m.fecha_mov, m.tipo, m.monto_mov
  FROM movimientos m JOIN vendedor v ON v.codvendedor = m.cod_vendedor
  WHERE m.fecha_mov BETWEEN a_fecha(xdesde) AND a_fecha(xhasta)
    AND (en_blanco(xvendedor) OR m.cod_vendedor = (SELECT vendedor_de(xvendedor)))
    AND (en_blanco(xtipo) OR m.tipo = xtipo)
  ORDER BY m.cod_vendedor, m.fecha_mov, m.hora_mov, m.id
$$;

-- What went into an account (positive) or out of it, for a range of accounts open at a blank end.
CREATE FUNCTION movimientos_de_cuentas(primera text, ultima text, desde date, hasta date)
RETURNS TABLE (codigo_cuenta text, nombre_banco text, nro_cuenta text, vendedor text,
               fecha_mov date, descri_mov text, montocuenta numeric, hora_mov text, id bigint)
LANGUAGE sql STABLE AS $$
  SELECT c.codigo_cuenta, c.banco_cuenta, c.nro_cuenta, m.cod_vendedor, m.fecha_mov, m.descri_mov,
         CASE WHEN m.tipo IN ('1', '2') THEN -m.monto_mov ELSE m.monto_mov END, m.hora_mov, m.id
  FROM cuentas c JOIN movimientos m USING (codigo_cuenta)
  WHERE m.fecha_mov BETWEEN desde AND hasta AND m.tipo <> '4'
    AND (en_blanco(primera) OR c.codigo_cuenta >= primera)
    AND (en_blanco(ultima) OR c.codigo_cuenta <= ultima)
$$;

-- Detail '0' sums each account, '1' lists its movements.
CREATE FUNCTION rptcuentamov(xprimera text, xultima text, xdesde text, xhasta text, xdetalle text,
                             OUT return_value integer, OUT filas refcursor)
LANGUAGE plpgsql STABLE AS $$
DECLARE
  primera text := coalesce(cuenta_de(xprimera), xprimera);
  ultima text := coalesce(cuenta_de(xultima), xultima);
  desde date := a_fecha(xdesde);
  hasta date := a_fecha(xhasta);
BEGIN
  return_value := 0;
  IF xdetalle = '0' THEN
    OPEN filas FOR
      SELECT codigo_cuenta, nombre_banco, nro_cuenta, sum(montocuenta) AS saldo
      FROM movimientos_de_cuentas(primera, ultima, desde, hasta) GROUP BY 1, 2, 3 ORDER BY 1;
  ELSE
    OPEN filas FOR
      SELECT codigo_cuenta, nombre_banco, nro_cuenta, m.vendedor, v.nombre_vend, fecha_mov,
             descri_mov, montocuenta
      FROM movimientos_de_cuentas(primera, ultima, desde, hasta) m
      JOIN vendedor v ON v.codvendedor = m.vendedor
      ORDER BY codigo_cuenta, fecha_mov, hora_mov, id;
  END IF;
END $$;

-- Each day's net and each expense as rows of their own, so that neither multiplies the other.
CREATE FUNCTION jugadas_y_gastos(primero text, ultimo text, desde date, hasta date)
RETURNS TABLE (vendedor text, fecha date, jugada numeric, gasto numeric)
LANGUAGE sql STABLE AS $$
  SELECT * FROM (SELECT vendedor, fecha, neto, 0 FROM resumen_diario WHERE lineas > 0
                 UNION ALL
                 SELECT vendedor, fecha_gasto, 0, monto_gasto FROM gastos) partidas
  WHERE fecha BETWEEN desde AND hasta
    AND (en_blanco(primero) OR vendedor >= primero) AND (en_blanco(ultimo) OR vendedor <= ultimo)
$$;

-- Detail '0' gives a row for each seller, '1' for each seller and date.
CREATE FUNCTION rptgastosaldo(xprimero text, xultimo text, xdesde text, xhasta text, xdetalle text,
                              OUT return_value integer, OUT filas refcursor)
LANGUAGE plpgsql STABLE AS $$
DECLARE
  primero text := coalesce(vendedor_de(xprimero), xprimero);
  ultimo text := coalesce(vendedor_de(xultimo), xultimo);
  desde date := a_fecha(xdesde);
  hasta date := a_fecha(xhasta);
BEGIN
  return_value := 0;
  IF xdetalle = '0' THEN
    OPEN filas FOR
      SELECT codvendedor, sum(jugada) AS saldo_jugada, sum(gasto) AS gastos, nombre_vend
      FROM jugadas_y_gastos(primero, ultimo, desde, hasta) p
      JOIN vendedor v ON v.codvendedor = p.vendedor
      GROUP BY codvendedor ORDER BY codvendedor;
  ELSE
    OPEN filas FOR
      SELECT codvendedor, fecha, sum(jugada) AS saldo_jugada, sum(gasto) AS gastos, nombre_vend
      FROM jugadas_y_gastos(primero, ultimo, desde, hasta) p
      JOIN vendedor v ON v.codvendedor = p.vendedor
      GROUP BY codvendedor, fecha ORDER BY codvendedor, fecha;
  END IF;
END $$;
