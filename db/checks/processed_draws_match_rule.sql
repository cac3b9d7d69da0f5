-- Processed draws with lines that do not carry the prize they are due: lines that were stored
-- after the processing, or prize factors that have been changed since.
SELECT r.fechapremio, r.cod_lot, count(*) AS lineas, sum(p.montopremio) AS premios,
       sum(p.debido) AS premios_debidos
FROM premiar r JOIN premios_debidos() p ON p.fechaticket = r.fechapremio AND p.cod_lot = r.cod_lot
WHERE r.procesado = 'S' AND NOT p.anulada
  AND (p.montopremio <> p.debido OR p.premiadonum <> marca_de_premio(p.debido))
GROUP BY r.fechapremio, r.cod_lot
