-- A seller's administrative movements: payments either way, loans and instalments.

-- Mode '0' adds, and answers 55 when the number has been used; mode '1' rewrites the movement of
-- that number, seller and date.
CREATE FUNCTION actmov(xmodo text, xnromov text, xdescri_mov text, xmonto_mov numeric,
                       xfecha_mov text, xhora_mov text, xcod_vendedor text, xobserva_mov text,
                       xcodigo_cuenta text, xtipo_pago_mov text, xoperador text DEFAULT NULL,
                       OUT return_value integer)
LANGUAGE plpgsql AS $$
DECLARE
  numero text := btrim(xnromov);
  dia date := fecha_o_nulo(xfecha_mov);
  hora text := coalesce(nullif(btrim(xhora_mov), ''), to_char(ahora(), 'HH24:MI:SS'));
  codigo text := vendedor_de(xcod_vendedor);
  cuenta text := cuenta_de(xcodigo_cuenta);
  pago text := nullif(btrim(xtipo_pago_mov), '');
  autor text := coalesce(operador_de(xoperador), nullif(btrim(xoperador), ''));
BEGIN
  return_value := 1;
  IF en_blanco(numero) OR coalesce(xdescri_mov, '') !~ '^[0-5]' OR xmonto_mov IS NULL
     OR dia IS NULL OR codigo IS NULL OR length(pago) > 2
     OR (cuenta IS NULL AND NOT en_blanco(xcodigo_cuenta)) THEN
    RETURN;
  END IF;

  PERFORM reservar_movimientos();
  IF xmodo = '0' AND documento_usado(numero) THEN
    return_value := 55;
    RETURN;
  ELSIF xmodo = '0' THEN
    INSERT INTO movimientos (nromov, descri_mov, monto_mov, fecha_mov, hora_mov, cod_vendedor,
                             observa_mov, codigo_cuenta, tipo_pago_mov, operador)
    VALUES (numero, rtrim(xdescri_mov), xmonto_mov, dia, hora, codigo, coalesce(xobserva_mov, ''),
            cuenta, pago, autor);
  ELSIF xmodo = '1' THEN
    UPDATE movimientos
    SET descri_mov = rtrim(xdescri_mov), monto_mov = xmonto_mov, hora_mov = hora,
        observa_mov = coalesce(xobserva_mov, ''), codigo_cuenta = cuenta, tipo_pago_mov = pago,
        operador = coalesce(autor, operador)
    WHERE id = movimiento_de(numero, codigo, dia);
  ELSE
    RETURN;
  END IF;

  IF FOUND THEN
    PERFORM registrar_uso(xoperador, CASE xmodo WHEN '0' THEN 'AGREGAR' ELSE 'MODIFICAR' END,
                          format('Movimiento %s del vendedor %s: %s, %s', numero, codigo,
                                 rtrim(xdescri_mov), xmonto_mov));
    return_value := 0;
  END IF;
END $$;

-- A number alone is not enough: the daily balances book all their instalments under the same one.
CREATE FUNCTION movimiento_de(numero text, codigo text, dia date) RETURNS bigint
LANGUAGE sql STABLE AS $$
  SELECT min(id) FROM movimientos
  WHERE cod_vendedor = codigo AND fecha_mov = dia AND upper(rtrim(nromov)) = upper(btrim(numero))
$$;

-- The seller's movements of a date, and his totals up to it. Mode '1' first deletes the document
-- `xnrodoc`, and answers 1 when there is none. What the totals hold on the way in is ignored.
CREATE FUNCTION dspmov(xmodo text, xfecha text, xcodigo_vend text,
                       xtotpagoabanca numeric DEFAULT 0, xtotpagoavendedor numeric DEFAULT 0,
                       xtotprestamo numeric DEFAULT 0, xtotpagocuota numeric DEFAULT 0,
                       xmsaldoloteria numeric DEFAULT 0, xnrodoc text DEFAULT '0',
                       OUT return_value integer, OUT totpagoabanca numeric,
                       OUT totpagoavendedor numeric, OUT totprestamo numeric,
                       OUT totpagocuota numeric, OUT msaldoloteria numeric, OUT filas refcursor)
LANGUAGE plpgsql AS $$
DECLARE
  dia date := a_fecha(xfecha);
  codigo text := vendedor_de(xcodigo_vend);
BEGIN
  return_value := 0;
  IF xmodo = '1' THEN
    DELETE FROM movimientos WHERE id = movimiento_de(xnrodoc, codigo, dia);
    return_value := CASE WHEN FOUND THEN 0 ELSE 1 END;
  END IF;

  SELECT coalesce(sum(monto_mov) FILTER (WHERE tipo = '0'), 0),
         coalesce(sum(monto_mov) FILTER (WHERE tipo = '1'), 0),
         coalesce(sum(monto_mov) FILTER (WHERE tipo = '2'), 0),
         coalesce(sum(monto_mov) FILTER (WHERE tipo IN ('3', '5')), 0)
  INTO totpagoabanca, totpagoavendedor, totprestamo, totpagocuota
  FROM movimientos WHERE cod_vendedor = codigo AND fecha_mov <= dia;
  msaldoloteria := coalesce((SELECT total FROM saldos_de_lineup(dia) WHERE codven = codigo), 0);

  OPEN filas FOR
    SELECT m.cod_vendedor, m.nromov, m.fecha_mov, m.descri_mov, m.monto_mov, m.observa_mov,
           m.hora_mov, m.codigo_cuenta, c.nro_cuenta, c.banco_cuenta,
           CASE m.tipo_pago_mov WHEN '0' THEN '0 - Efectivo' WHEN '1' THEN '1 - Cheque'
                                WHEN '2' THEN '2 - Baucher' ELSE m.tipo_pago_mov END AS tipo_pago
    FROM movimientos m LEFT JOIN cuentas c USING (codigo_cuenta)
    WHERE m.cod_vendedor = codigo AND m.fecha_mov = dia
    ORDER BY m.id;
END $$;
