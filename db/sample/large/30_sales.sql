-- 1,000,000 lines in 200,000 tickets today, and 10,000 lines on each of the 365 days before.
--
-- Row triggers and row-by-row key checks would make this take a quarter of an hour, so they are
-- lifted while it loads, and the derived columns come from the same rules, applied set-wise.

SET LOCAL work_mem = '256MB';
SET LOCAL maintenance_work_mem = '512MB';

CREATE TEMP TABLE claves ON COMMIT DROP AS
SELECT conname, contype, pg_get_constraintdef(oid) AS definicion
FROM pg_constraint WHERE conrelid = 'tickdeta'::regclass AND contype IN ('p', 'f');
SELECT format('ALTER TABLE tickdeta DROP CONSTRAINT %I', conname) FROM claves \gexec
ALTER TABLE tickdeta DISABLE TRIGGER USER;
ALTER TABLE tickets DISABLE TRIGGER USER;

CREATE FUNCTION pg_temp.azar(semilla bigint, sal integer, tope integer) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT (abs(hashint8extended(semilla, sal) / 2) % tope)::integer $$;

-- A ticket has five lines of one amount, and one ticket in a hundred is voided.
CREATE TEMP TABLE ventas ON COMMIT DROP AS
SELECT n, lpad(n::text, 10, '0') AS nroticket,
       lpad((1 + pg_temp.azar(n, 1, 1000))::text, 5, '0') AS vendedor,
       current_date - greatest(0, 365 - (n - 1) / 2000) AS fecha,
       5 * (1 + pg_temp.azar(n, 2, 10)) AS monto, n % 100 = 0 AS anulada
FROM generate_series(1, 365 * 2000 + 200000) n;
ANALYZE ventas, loterias, ven_lot, lotespec, vendespec;

-- Sold by the sales points, in this transaction: processing judges each line by when it committed,
-- as it does a real day's.
INSERT INTO tickets (nroticket, vendedor, usuario, fechaticket, horaticket, estadoticket,
                     montoticket, serial, de_taquilla, venta)
SELECT nroticket, vendedor, 'CAJA' || 1 + n % 5, fecha, time '08:00' + n % 36000 * interval '1 s',
       CASE WHEN anulada THEN 'ELI' ELSE 'ACT' END, 5 * monto, 'S' || vendedor || n, true,
       pg_current_xact_id()
FROM ventas;

WITH tiradas AS MATERIALIZED (
  SELECT v.*, 1 + pg_temp.azar(s, 3, 60) AS lot, pg_temp.azar(s, 4, 10) AS dado,
         lpad(pg_temp.azar(s, 5, 1000)::text, 3, '0') AS triple,
         lpad((1 + pg_temp.azar(s, 6, 32))::text, 2, '0') AS animal
  FROM (SELECT *, n * 5 + generate_series(0, 4) AS s FROM ventas) v
), lineas AS MATERIALIZED (
  SELECT s, nroticket, vendedor, fecha, monto, anulada, 'L' || lpad(lot::text, 2, '0') AS cod_lot,
         CASE WHEN lot BETWEEN 26 AND 30 THEN '2' ELSE '1' END AS tipo,
         CASE WHEN lot > 55 AND dado < 3
                THEN animal || lpad((1 + pg_temp.azar(s, 7, 32))::text, 2, '0')
              WHEN lot > 30 THEN animal
              WHEN dado < 4 THEN triple
              WHEN dado < 9 OR lot > 25 THEN right(triple, 2)
              ELSE right(triple, 1) END AS numero,
         CASE WHEN lot BETWEEN 26 AND 30 THEN 'ZO' END AS especial
  FROM tiradas
)
INSERT INTO tickdeta (linea, nroticket, vendedor, fechaticket, cod_lot, tipo_jugada, num_normal,
                      monto_normal, num_especial, montoespecial, especial, jugada, des_lot, clase,
                      numero, monto, tasa_comision, comision, anulada, de_taquilla, venta)
SELECT s, d.nroticket, d.vendedor, d.fecha, d.cod_lot, tipo,
       CASE tipo WHEN '1' THEN d.numero END, CASE tipo WHEN '1' THEN d.monto END,
       CASE tipo WHEN '2' THEN d.numero END, CASE tipo WHEN '2' THEN d.monto END, d.especial,
       CASE tipo WHEN '2' THEN lpad((1 + pg_temp.azar(s, 8, 12))::text, 2, '0') END, l.desc_lot,
       clase, d.numero, d.monto, tasa, porcentaje_de(d.monto, tasa), d.anulada, true,
       pg_current_xact_id()
FROM lineas d
JOIN loterias l USING (cod_lot)
LEFT JOIN ven_lot vl ON vl.codvendedor = d.vendedor AND vl.cod_lot = d.cod_lot
LEFT JOIN lotespec le ON le.cod_lot = d.cod_lot AND le.especial = d.especial
LEFT JOIN vendespec ve
  ON ve.codvendedor = d.vendedor AND ve.cod_lot = d.cod_lot AND ve.especial = d.especial,
LATERAL (SELECT clase_de_linea(tipo, d.numero)) AS c (clase),
LATERAL (SELECT tasa_de_comision(clase, l, vl, le, ve)) AS t (tasa)
ORDER BY s;
SELECT setval(pg_get_serial_sequence('tickdeta', 'linea'), max(linea)) FROM tickdeta;

INSERT INTO resumen_diario (vendedor, fecha, lineas, ventas, comision, premios, vendido, tope)
SELECT vendedor, fechaticket, count(*) FILTER (WHERE NOT anulada),
       coalesce(sum(monto) FILTER (WHERE NOT anulada), 0),
       coalesce(sum(comision) FILTER (WHERE NOT anulada), 0), 0, sum(monto), sum(tope_de_premio)
FROM tickdeta GROUP BY fechaticket, vendedor ORDER BY fechaticket, vendedor;

ALTER TABLE tickdeta ENABLE TRIGGER USER;
ALTER TABLE tickets ENABLE TRIGGER USER;
SELECT format('ALTER TABLE tickdeta ADD CONSTRAINT %I %s', conname, definicion)
FROM claves ORDER BY contype DESC \gexec
ANALYZE tickets, tickdeta;

-- Only today's sales are accumulated, as after "Limpiar Ventas". Combos are left out.
SELECT format($$
  INSERT INTO %I (codvendedor, usuario, cod_lot, fecha_acumulas, numero_normal, monto_normal,
                  monto_digito, montoespecial, especial, jugada)
  SELECT vendedor, 'CAJA1', cod_lot, to_char(current_date, 'DD/MM/YYYY'),
         CASE clase WHEN 'Dg' THEN '**' || numero ELSE numero END,
         sum(monto) FILTER (WHERE clase IN ('Te', 'Tp')), sum(monto) FILTER (WHERE clase = 'Dg'),
         sum(montoespecial), especial, jugada
  FROM tickdeta WHERE fechaticket = current_date AND cod_lot = %L AND NOT anulada AND clase <> 'Co'
  GROUP BY vendedor, cod_lot, 5, especial, jugada $$, tabla_acumulado(cod_lot), cod_lot)
FROM loterias \gexec

-- Every draw has its result, today's included; none has been processed. Today's are taken as
-- recorded at the day's end, after this transaction commits its sales, so that they win in time.
\ir ../results.sql
SELECT muestra.sortear(current_date - dias) FROM generate_series(0, 365) dias;
UPDATE primeros_resultados SET grabado_el = current_date + 1 WHERE fechapremio = current_date;
UPDATE premiar SET grabado_el = current_date + 1 WHERE fechapremio = current_date;
