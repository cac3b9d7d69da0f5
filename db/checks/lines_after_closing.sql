-- Lines stored after their draw closed, whoever stored them: on a later day, past the closing time
-- of their day, or once the draw had a result.
SELECT d.vendedor, d.nroticket, d.linea, d.fechaticket, d.cod_lot, d.numero, d.monto,
       d.grabada_el, c.cierre, r.grabado_el AS resultado
FROM tickdeta d
JOIN loterias l ON l.cod_lot = d.cod_lot
LEFT JOIN premiar r ON r.fechapremio = d.fechaticket AND r.cod_lot = d.cod_lot,
LATERAL (SELECT cierre_de(l, d.fechaticket)) AS c (cierre)
WHERE d.grabada_el::date > d.fechaticket
   OR d.grabada_el::date = d.fechaticket AND d.grabada_el::time > c.cierre
   OR d.grabada_el > r.grabado_el
ORDER BY d.vendedor, d.nroticket, d.linea
