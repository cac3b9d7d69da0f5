-- The draws of L01 to L05, open at any hour: no closing time, and no result from today on, nor
-- ever had one (the first result of a draw closes it for good).
UPDATE loterias SET (hora_1, hora_2, hora_3, hora_4, hora_5, hora_6, hora_7) =
                    ('', '', '', '', '', '', '')
WHERE cod_lot BETWEEN 'L01' AND 'L05';
DELETE FROM premiar WHERE fechapremio >= current_date AND cod_lot BETWEEN 'L01' AND 'L05';
DELETE FROM primeros_resultados
WHERE fechapremio >= current_date AND cod_lot BETWEEN 'L01' AND 'L05'
