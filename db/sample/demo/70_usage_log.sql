-- A week of the usage log, with an operator who has since left.

INSERT INTO bitacora (operador, fecha, hora, accion, descripcion)
SELECT operador, current_date - dias, hora::time, accion, descripcion
FROM (VALUES
  ('ADMIN', 6, '08:05:12', 'AGREGAR', 'Vendedor 00011'),
  ('ADMIN', 6, '08:11:40', 'MODIFICAR', 'Lotería A13'),
  ('LUISA', 5, '11:30:00', 'AGREGAR', 'Movimiento PB-0001'),
  ('LUISA', 3, '16:42:27', 'MODIFICAR', 'Vendedor 00012'),
  ('ADMIN', 1, '09:02:55', 'ELIMINAR', 'Operador LUISA'),
  ('ADMIN', 0, '07:20:31', 'MODIFICAR', 'Lotería PAR'),
  ('ADMIN', 0, '09:15:00', 'AGREGAR', 'Movimiento P0-00001'),
  ('ADMIN', 0, '09:15:00', 'AGREGAR', 'Movimiento P0-00002'))
  AS uso (operador, dias, hora, accion, descripcion)
ORDER BY dias DESC, hora;
