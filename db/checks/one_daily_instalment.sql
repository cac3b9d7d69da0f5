-- Sellers who were charged the daily instalment more than once on a date.
SELECT cod_vendedor, fecha_mov, count(*) AS cuotas, sum(monto_mov) AS cobrado
FROM movimientos
WHERE tipo = '5'
GROUP BY cod_vendedor, fecha_mov
HAVING count(*) > 1
