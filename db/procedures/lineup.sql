-- The line-up: every seller's running account, and the daily instalments of his loans.

-- What each movement adds to the sums that the line-up is made of. Type 4 adds nothing: it only
-- sets the size of the daily instalment.
CREATE FUNCTION efectos_de_movimientos()
RETURNS TABLE (vendedor text, fecha date, pagos numeric, cobros numeric, cuotas numeric,
               prestamo numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT cod_vendedor, fecha_mov,
         CASE tipo WHEN '0' THEN monto_mov WHEN '1' THEN -monto_mov END,
         CASE tipo WHEN '3' THEN monto_mov END,
         CASE tipo WHEN '5' THEN monto_mov END,
         CASE WHEN tipo = '2' THEN monto_mov WHEN tipo IN ('3', '5') THEN -monto_mov END
  FROM movimientos
$$;

-- The seven amounts of a row, from the sums of its date and those up to and including it. A sum
-- of nothing may be null. The daily instalment shows in `cuenta`, but comes off the loan alone.
CREATE FUNCTION importes_de_lineup(neto numeric, pagos numeric, cobros numeric, cuotas numeric,
                                   neto_hasta numeric, pagos_hasta numeric, prestamo_hasta numeric)
RETURNS TABLE (deuda numeric, cuenta numeric, movimiento numeric, deposito numeric, total numeric,
               saldoprestamo numeric, saldogragral numeric)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT jugada - del_dia + pagado, del_dia + coalesce(cuotas, 0), coalesce(cobros, 0), pagado,
         jugada, prestado, jugada + prestado
  FROM (SELECT coalesce(neto, 0), coalesce(pagos, 0), coalesce(prestamo_hasta, 0),
               coalesce(neto_hasta, 0) - coalesce(pagos_hasta, 0))
         AS s (del_dia, pagado, prestado, jugada)
$$;

-- The line-up of a date, booking nothing. It is inlined, so a filter on `codven` reads only that
-- seller's rows.
CREATE FUNCTION saldos_de_lineup(dia date)
RETURNS TABLE (codven text, nomven text, fecha date, deuda numeric, cuenta numeric,
               movimiento numeric, deposito numeric, total numeric, saldoprestamo numeric,
               saldogragral numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v.codvendedor, v.nombre_vend, coalesce(greatest(j.ultima, m.ultima), dia), i.*
  FROM vendedor v
  LEFT JOIN resumen_diario r ON r.vendedor = v.codvendedor AND r.fecha = dia
  LEFT JOIN (SELECT vendedor, sum(neto) AS neto_hasta, max(fecha) AS ultima
             FROM resumen_diario WHERE fecha <= dia AND lineas > 0 GROUP BY vendedor) j
    ON j.vendedor = v.codvendedor
  LEFT JOIN (SELECT vendedor, sum(pagos) FILTER (WHERE fecha = dia) AS pagos,
                    sum(cobros) FILTER (WHERE fecha = dia) AS cobros,
                    sum(cuotas) FILTER (WHERE fecha = dia) AS cuotas,
                    sum(pagos) AS pagos_hasta, sum(prestamo) AS prestamo_hasta, max(fecha) AS ultima
             FROM efectos_de_movimientos() WHERE fecha <= dia GROUP BY vendedor) m
    ON m.vendedor = v.codvendedor,
  LATERAL importes_de_lineup(r.neto, m.pagos, m.cobros, m.cuotas, j.neto_hasta, m.pagos_hasta,
                             m.prestamo_hasta) i
$$;

-- Taken by whoever looks at the movements in order to add one, and held until he commits: no key
-- can refuse a repeated number or instalment, since the daily balances repeat theirs.
CREATE FUNCTION reservar_movimientos() RETURNS void
LANGUAGE sql AS $$ SELECT esperar_turno('movimientos', '') $$;

CREATE FUNCTION documento_usado(numero text) RETURNS boolean LANGUAGE sql STABLE AS $$
  SELECT EXISTS (SELECT FROM movimientos WHERE upper(rtrim(nromov)) = upper(rtrim(numero)))
$$;

-- A document number that nobody has used; an operator may have typed one of this form.
CREATE FUNCTION numero_de_cuota() RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  numero text;
BEGIN
  LOOP
    numero := 'CD' || to_char(nextval(pg_get_serial_sequence('movimientos', 'id')), 'FM00000000');
    IF NOT documento_usado(numero) THEN
      RETURN numero;
    END IF;
  END LOOP;
END $$;

-- The balance over all dates bounds the instalment too, or opening a date that was skipped would
-- collect again on a loan that has since been paid off.
CREATE FUNCTION registrar_cuotas_diarias(dia date) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM reservar_movimientos();
  INSERT INTO movimientos (nromov, descri_mov, monto_mov, fecha_mov, cod_vendedor)
  SELECT numero_de_cuota(), '5.- Pago Cuota Diaria', p.monto, dia, c.cod_vendedor
  FROM (SELECT DISTINCT ON (cod_vendedor) cod_vendedor, monto_mov
        FROM movimientos WHERE tipo = '4' AND fecha_mov <= dia
        ORDER BY cod_vendedor, fecha_mov DESC, id DESC) c,
  LATERAL (SELECT least(c.monto_mov, coalesce(sum(prestamo) FILTER (WHERE fecha <= dia), 0),
                        sum(prestamo)) AS monto
           FROM efectos_de_movimientos() WHERE vendedor = c.cod_vendedor) p
  WHERE p.monto > 0
    AND NOT EXISTS (SELECT FROM movimientos
                    WHERE cod_vendedor = c.cod_vendedor AND fecha_mov = dia AND tipo IN ('3', '5'));
END $$;

CREATE FUNCTION dsplup22(xfecmov text)
RETURNS TABLE (codven text, nomven text, fecha date, deuda numeric, cuenta numeric,
               movimiento numeric, deposito numeric, total numeric, saldoprestamo numeric,
               saldogragral numeric)
LANGUAGE plpgsql AS $$
DECLARE
  dia date := a_fecha(xfecmov);
BEGIN
  PERFORM registrar_cuotas_diarias(dia);
  RETURN QUERY SELECT * FROM saldos_de_lineup(dia) ORDER BY 1;
END $$;

-- One seller's row of dsplup22, for a window that follows a movement just saved: what the books
-- hold for him, whoever wrote them. It books nothing, and reads only that seller's rows.
CREATE FUNCTION lineup_de_vendedor(xcodven text, xfecmov text)
RETURNS TABLE (codven text, nomven text, fecha date, deuda numeric, cuenta numeric,
               movimiento numeric, deposito numeric, total numeric, saldoprestamo numeric,
               saldogragral numeric)
LANGUAGE sql STABLE AS $$
  SELECT * FROM saldos_de_lineup(a_fecha(xfecmov)) WHERE codven = vendedor_de(xcodven)
$$;

-- One row for each date of the range on which the seller sold or had a movement.
CREATE FUNCTION historicolup(xcodven text, xdesde text, xhasta text)
RETURNS TABLE (codven text, nomven text, fecha date, deuda numeric, cuenta numeric,
               movimiento numeric, deposito numeric, total numeric, saldoprestamo numeric,
               saldogragral numeric)
LANGUAGE plpgsql STABLE AS $$
#variable_conflict use_column
DECLARE
  codigo text := vendedor_de(xcodven);
  nombre text := (SELECT nombre_vend FROM vendedor WHERE codvendedor = codigo);
  desde date := a_fecha(xdesde);
  hasta date := a_fecha(xhasta);
BEGIN
  RETURN QUERY
  SELECT codigo, nombre, d.fecha, i.*
  FROM (SELECT fecha, neto, pagos, cobros, cuotas, sum(neto) OVER pasado AS neto_hasta,
               sum(pagos) OVER pasado AS pagos_hasta, sum(prestamo) OVER pasado AS prestamo_hasta
        FROM (SELECT fecha, neto FROM resumen_diario WHERE vendedor = codigo AND lineas > 0) j
        FULL JOIN (SELECT fecha, sum(pagos) AS pagos, sum(cobros) AS cobros, sum(cuotas) AS cuotas,
                          sum(prestamo) AS prestamo
                   FROM efectos_de_movimientos() WHERE vendedor = codigo GROUP BY fecha) m
          USING (fecha)
        WINDOW pasado AS (ORDER BY fecha)) d,
  LATERAL importes_de_lineup(d.neto, d.pagos, d.cobros, d.cuotas, d.neto_hasta, d.pagos_hasta,
                             d.prestamo_hasta) i
  WHERE d.fecha BETWEEN desde AND hasta
  ORDER BY d.fecha;
END $$;

-- The line-up with the seller in one column, and what was collected today beside what was
-- collected on the date. It books nothing.
CREATE FUNCTION dsplupcap(xfecmov text)
RETURNS TABLE (vendedor text, fecha date, deuda numeric, cuenta numeric, movimiento numeric,
               movimiento_hoy numeric, deposito numeric, total numeric, saldoprestamo numeric,
               saldogragral numeric, codven text, nomven text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
  dia date := a_fecha(xfecmov);
BEGIN
  RETURN QUERY
  SELECT s.codven || ' - ' || s.nomven, s.fecha, s.deuda, s.cuenta, s.movimiento,
         (SELECT coalesce(sum(e.cobros), 0) FROM efectos_de_movimientos() e
          WHERE e.vendedor = s.codven AND e.fecha = hoy()),
         s.deposito, s.total, s.saldoprestamo, s.saldogragral, s.codven, s.nomven
  FROM saldos_de_lineup(dia) s ORDER BY s.codven;
END $$;
