-- A sales point's writes that committed too late to count (db/procedures/sales_commits.sql), with
-- when each committed: lines committed after their draw closed (within the grace) or had a result,
-- which are sales that win nothing; and voids committed after their ticket's first draw did, which
-- take nothing out of the books. A verdict kept with the row stands.
SELECT 'jugada' AS escritura, d.vendedor, d.nroticket, d.linea, d.fechaticket, d.cod_lot,
       d.numero, d.monto, confirmacion_de_linea(d) AS confirmada,
       cierre_del_sorteo(l, d.fechaticket) AS cierre, r.grabado_el AS resultado
FROM tickdeta d
JOIN loterias l ON l.cod_lot = d.cod_lot
LEFT JOIN premiar r ON r.fechapremio = d.fechaticket AND r.cod_lot = d.cod_lot
WHERE d.de_taquilla AND NOT linea_cuenta(d, l, r)
UNION ALL
SELECT 'anulación', t.vendedor, t.nroticket, NULL, t.fechaticket, NULL, NULL, t.montoticket,
       confirmacion_de_anulacion(t), NULL, NULL
FROM tickets t
WHERE t.anulacion_tardia OR anulacion_por_deshacer(t)
ORDER BY 2, 3, 4
