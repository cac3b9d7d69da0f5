-- Four weeks of sales up to today, and the results of every day before today.

-- One believable line: `s` seeds the choice of lottery, kind, number and amount.
CREATE FUNCTION pg_temp.linea(s text) RETURNS text LANGUAGE sql AS $$
  SELECT concat_ws(' ', loteria, CASE
           WHEN loteria = 'PAR' AND dado < 3 THEN animal || otro_animal
           WHEN loteria IN ('A10', 'A13', 'A18', 'PAR') THEN animal
           WHEN dado < 3 THEN triple
           WHEN dado < 9 OR loteria = 'AST' THEN right(triple, 2)
           ELSE right(triple, 1) END,
         (ARRAY[10, 10, 20, 20, 25, 50, 50, 100])[1 + muestra.azar(s || 'm', 8)],
         CASE WHEN loteria = 'AST' THEN 'ZO ' || lpad((1 + muestra.azar(s || 'z', 12))::text, 2, '0') END)
  FROM (SELECT (ARRAY['LLA', 'COS', 'AND', 'AST', 'A10', 'A13', 'A18', 'PAR', 'A13', 'LLA'])
                 [1 + muestra.azar(s || 'l', 10)] AS loteria,
               muestra.azar(s || 'd', 10) AS dado,
               lpad(muestra.azar(s || 'n', 1000)::text, 3, '0') AS triple,
               lpad((1 + muestra.azar(s || 'a', 32))::text, 2, '0') AS animal,
               lpad((1 + muestra.azar(s || 'b', 32))::text, 2, '0') AS otro_animal) AS tirada
$$;

-- When a ticket of `dias` days ago was sold, planned at `hora` of the morning's sales, which end by
-- 09:50, before the first draw closes. No sale is stamped after the house is made: one made before
-- the morning is over has today's sales in the hours before it, in the same order, so that they
-- were stored before their draws closed or had a result, at whatever hour the house is made.
CREATE FUNCTION pg_temp.hora_de_venta(dias integer, hora time) RETURNS time LANGUAGE sql AS $$
  SELECT CASE WHEN dias > 0 OR localtime > fin THEN hora
              ELSE time '00:00' + (hora - time '00:00') * (extract(epoch FROM localtime)
                                                          / extract(epoch FROM fin)) END
  FROM (SELECT time '09:50') AS manana (fin)
$$;

DO $$
DECLARE
  venta record;
  ticket text;
BEGIN
  FOR venta IN
    SELECT codvendedor, dias, n, concat_ws('/', codvendedor, dias, n) AS s
    FROM vendedor, generate_series(27, 0, -1) dias,
         generate_series(1, 3 + muestra.azar(codvendedor || dias, 4)) n
    WHERE estado_vend = '1' ORDER BY dias DESC, n, codvendedor
  LOOP
    ticket := muestra.vender(
      venta.codvendedor,
      ARRAY(SELECT pg_temp.linea(venta.s || '/' || i)
            FROM generate_series(1, 2 + muestra.azar(venta.s, 5)) i),
      current_date - venta.dias,
      pg_temp.hora_de_venta(
        venta.dias,
        time '07:30' + (venta.n * 1200 + muestra.azar(venta.s, 1200)) * interval '1 second'),
      CASE WHEN venta.codvendedor <= '00005' AND venta.n % 2 = 0 THEN 'CAJA2' ELSE 'CAJA1' END);
    IF muestra.azar(venta.s || 'x', 30) = 0 THEN
      PERFORM muestra.anular(venta.codvendedor, ticket);
    END IF;
  END LOOP;
END $$;

-- Each line was stored at its ticket's time, before its draw closed.
UPDATE tickdeta d SET grabada_el = t.fechaticket + t.horaticket
FROM tickets t WHERE t.vendedor = d.vendedor AND t.nroticket = d.nroticket;

\ir ../results.sql
SELECT muestra.sortear(current_date - dias) FROM generate_series(1, 27) dias;
