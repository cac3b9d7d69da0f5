-- The whole-unit balances of one lottery and date, by seller and play family.

-- Books the day's instalment of each loan as a payment by the seller, unless one was paid or
-- booked by the line-up that day, and never for more than is owed.
CREATE FUNCTION cobrar_cuotas_del_saldo(dia date, hora text) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM reservar_movimientos();
  INSERT INTO movimientos (nromov, descri_mov, monto_mov, fecha_mov, hora_mov, cod_vendedor,
                           observa_mov)
  SELECT '000000', '3.- Pago Couta Prestamo', least(c.monto_mov, p.debe), dia, hora,
         c.cod_vendedor, 'Pago Cuota Diaria de prestamo'
  FROM (SELECT DISTINCT ON (cod_vendedor) cod_vendedor, monto_mov FROM movimientos WHERE tipo = '4'
        ORDER BY cod_vendedor, fecha_mov DESC, id DESC) c,
  LATERAL (SELECT sum(prestamo) AS debe, bool_or(fecha = dia AND coalesce(cobros, cuotas) IS NOT NULL)
                  AS pagada
           FROM efectos_de_movimientos() WHERE vendedor = c.cod_vendedor) p
  WHERE p.debe > 0 AND c.monto_mov > 0 AND NOT p.pagada;
END $$;

-- Replaces the date's rows of saldosdias for the lottery, and gives the new ones of terminals.
-- Returns 1 for an unknown lottery and 2 for a house without sellers.
CREATE FUNCTION calcular_saldos_del_dia(xcod_lot text, xfecha text, xhora text,
                                        OUT return_value integer, OUT terminales refcursor)
LANGUAGE plpgsql AS $$
DECLARE
  loteria text := loteria_de(xcod_lot);
  dia date := a_fecha(xfecha);
BEGIN
  return_value := CASE WHEN loteria IS NULL THEN 1
                       WHEN NOT EXISTS (SELECT FROM vendedor) THEN 2 ELSE 0 END;
  IF return_value <> 0 THEN
    RETURN;
  END IF;

  PERFORM cobrar_cuotas_del_saldo(dia, xhora);  -- its lock also keeps two of these runs apart
  DELETE FROM saldosdias WHERE fecha = dia AND cod_lot = loteria;
  INSERT INTO saldosdias
  SELECT r.vendedor, dia, floor(r.ventas), floor(r.comision), floor(r.premios), saldo, loteria,
         r.clase, btrim(v.nombre_vend), rtrim(l.desc_lot)
  FROM calcularresultados(xfecha, xfecha, '', '', loteria) r
  JOIN vendedor v ON v.codvendedor = r.vendedor
  JOIN loterias l ON l.cod_lot = r.cod_lot,
  LATERAL floor(trunc(r.ventas) - trunc(r.premios) - r.comision) saldo
  WHERE saldo <> 0;

  OPEN terminales FOR
    SELECT * FROM saldosdias WHERE fecha = dia AND cod_lot = loteria AND tipo_jugada = 'Te'
    ORDER BY vendedor;
END $$;
