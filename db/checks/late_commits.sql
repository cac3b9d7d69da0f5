-- A sales point's writes that count for nothing (db/procedures/sales_commits.sql), with when each
-- committed: lines committed after their draw closed (within the grace) or first had a result,
-- and lines with no verdict whose commit time the server no longer tells, which are sales that win
-- nothing; and voids committed after their ticket's first draw did, which take nothing out of the
-- books. A verdict kept with the row stands. A draw whose result was withdrawn is judged by its
-- first result's.
SELECT 'jugada' AS escritura, d.vendedor, d.nroticket, d.linea, d.fechaticket, d.cod_lot,
       d.numero, d.monto, confirmacion_de_linea(d) AS confirmada,
       cierre_del_sorteo(l, d.fechaticket) AS cierre, p.grabado_el AS resultado
FROM tickdeta d
JOIN loterias l ON l.cod_lot = d.cod_lot
LEFT JOIN premiar r ON r.fechapremio = d.fechaticket AND r.cod_lot = d.cod_lot
LEFT JOIN primeros_resultados p ON p.fechapremio = d.fechaticket AND p.cod_lot = d.cod_lot
WHERE d.de_taquilla
  AND NOT linea_cuenta(d, l, coalesce(r, jsonb_populate_record(NULL::premiar, to_jsonb(p))))
UNION ALL
SELECT 'anulación', t.vendedor, t.nroticket, NULL, t.fechaticket, NULL, NULL, t.montoticket,
       confirmacion_de_anulacion(t), NULL, NULL
FROM tickets t
WHERE t.anulacion_tardia OR anulacion_por_deshacer(t)
ORDER BY 2, 3, 4
