-- Bank accounts, weekly payments, two loans and some expenses.

INSERT INTO cuentas VALUES ('001', 'Banco del Centro', '0100-0042-17-0001234567'),
                           ('002', 'Banco Costero', '0200-0315-08-0007654321'),
                           ('CAJA', 'Caja chica', 'Oficina principal');

INSERT INTO movimientos (nromov, descri_mov, monto_mov, fecha_mov, hora_mov, cod_vendedor,
                         observa_mov, codigo_cuenta, tipo_pago_mov, operador)
SELECT 'P' || dias || '-' || codvendedor, '0.- Pago Vendedor a Banca',
       500 + 100 * muestra.azar(codvendedor || dias, 12), current_date - dias, '09:15:00',
       codvendedor, 'Abono semanal', (ARRAY['001', '002', 'CAJA'])[1 + codvendedor::integer % 3],
       (codvendedor::integer % 3)::text, 'ADMIN'
FROM vendedor, unnest(ARRAY[21, 14, 7, 0]) dias
WHERE estado_vend = '1' AND (dias > 0 OR codvendedor <= '00004');

INSERT INTO movimientos (nromov, descri_mov, monto_mov, fecha_mov, hora_mov, cod_vendedor,
                         observa_mov, codigo_cuenta, tipo_pago_mov, operador)
SELECT numero, tipo, monto, current_date - dias, '11:30:00', vendedor, nota, '001', '1', 'ADMIN'
FROM (VALUES
  ('PR-0001', '2.- Prestamo', 5000, 20, '00003', 'Compra de impresora'),
  ('PR-0002', '4.- Couta diaria Presamo', 100, 20, '00003', 'Cuota acordada'),
  ('PR-0003', '3.- Pago Couta Prestamo', 750, 10, '00003', 'Adelanto'),
  ('PR-0004', '2.- Prestamo', 2400, 12, '00008', 'Reparación del local'),
  ('PB-0001', '1.- Pago Banca a Vendedor', 1800, 5, '00006', 'Fondo para premios'))
  AS m (numero, tipo, monto, dias, vendedor, nota);

INSERT INTO gastos (nrogasto, descri_gasto, monto_gasto, fecha_gasto, vendedor, observa_gasto)
SELECT 'G-' || dias || '-' || right(codvendedor, 2),
       (ARRAY['Papel térmico', 'Internet', 'Electricidad'])[1 + (dias + codvendedor::integer) % 3],
       40 + 10 * muestra.azar('g' || codvendedor || dias, 15), current_date - dias, codvendedor, ''
FROM vendedor, unnest(ARRAY[18, 9, 0]) dias
WHERE codvendedor <= '00008';
