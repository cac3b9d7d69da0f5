-- Draws every lottery on a date, repeatably, and stores the results as the result windows do.
CREATE FUNCTION muestra.sortear(fecha date) RETURNS void LANGUAGE sql AS $$
  INSERT INTO premiar (cod_lot, fechapremio, horapremio, operador, pri_triple, seg_triple,
                       ter_triple, pri_terminal, seg_terminal, ter_terminal, prem_digito,
                       triple_especial, terminal_especial, especial, jugada, premio_para,
                       premio_parb, premio_simple)
  SELECT l.cod_lot, fecha, l.hora_1::time + interval '10 minutes', 'ADMIN',
         CASE tipo WHEN 'numeros' THEN n1 WHEN 'animal' THEN '0' || a ELSE '' END,
         CASE tipo WHEN 'numeros' THEN n2 ELSE '' END,
         CASE tipo WHEN 'numeros' THEN n3 ELSE '' END,
         CASE tipo WHEN 'numeros' THEN right(n1, 2) WHEN 'animal' THEN a ELSE '' END,
         CASE tipo WHEN 'numeros' THEN right(n2, 2) ELSE '' END,
         CASE tipo WHEN 'numeros' THEN right(n3, 2) ELSE '' END,
         CASE tipo WHEN 'numeros' THEN right(n1, 1) ELSE '' END,
         CASE l.juegaespecial WHEN 'S' THEN n1 ELSE '' END,
         CASE l.juegaespecial WHEN 'S' THEN right(n1, 2) ELSE '' END,
         CASE l.juegaespecial WHEN 'S' THEN 'ZO' ELSE '' END,
         CASE l.juegaespecial WHEN 'S' THEN signo ELSE '' END,
         CASE tipo WHEN 'pareja' THEN a ELSE '' END,
         CASE tipo WHEN 'pareja' THEN b ELSE '' END,
         CASE tipo WHEN 'animal' THEN a ELSE '' END
  FROM loterias l,
       LATERAL (SELECT l.cod_lot || (current_date - fecha)) AS semilla (s),
       LATERAL (SELECT CASE WHEN l.juegapar = 'N' THEN 'numeros'
                            WHEN l.lim_numb > 0 THEN 'pareja' ELSE 'animal' END AS tipo,
                       lpad(muestra.azar(s || 'p', 1000)::text, 3, '0') AS n1,
                       lpad(muestra.azar(s || 's', 1000)::text, 3, '0') AS n2,
                       lpad(muestra.azar(s || 't', 1000)::text, 3, '0') AS n3,
                       lpad((1 + muestra.azar(s || 'a', 32))::text, 2, '0') AS a,
                       lpad((1 + muestra.azar(s || 'b', 32))::text, 2, '0') AS b,
                       lpad((1 + muestra.azar(s || 'z', 12))::text, 2, '0') AS signo) AS bolas
  ON CONFLICT DO NOTHING
$$;
