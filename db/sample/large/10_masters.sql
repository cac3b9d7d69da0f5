-- The large house, for scripts/bench: 1,000 sellers in groups of ten and 60 lotteries.
-- L01-L25 sell numbers, L26-L30 also a special play, L31-L55 one animal, L56-L60 a pair.

INSERT INTO parametros_banca (name_banca) VALUES ('Banca Grande');

INSERT INTO loterias (cod_lot, desc_lot, jueganormal, juegadigito, juegaespecial, juegapar,
                      lim_numa, lim_numb, comi_tri, comi_ter, comi_digito, comispar, p_tri_1,
                      p_tri_2, p_tri_3, p_ter_1, premio_digito, premiopar, sencillo_par, hora_1)
SELECT 'L' || lpad(n::text, 2, '0'), 'Lotería ' || n, numeros, numeros,
       CASE WHEN n BETWEEN 26 AND 30 THEN 'S' ELSE 'N' END, CASE WHEN n > 30 THEN 'S' ELSE 'N' END,
       CASE WHEN n > 30 THEN 3000 ELSE 0 END, CASE WHEN n > 55 THEN 1500 ELSE 0 END,
       20, 15, 10, 12, 600, 100, 50, CASE WHEN n > 30 THEN 25 ELSE 60 END, 6, 700, 12, '20:00:00'
FROM generate_series(1, 60) n, LATERAL (SELECT CASE WHEN n <= 30 THEN 'S' ELSE 'N' END) AS j (numeros);

INSERT INTO jugadas VALUES ('ZO', 'Zodiacal');
INSERT INTO jugadeta SELECT 'ZO', lpad(n::text, 2, '0'), 'Signo ' || n FROM generate_series(1, 12) n;
INSERT INTO lotespec (cod_lot, especial, comi_tri, comi_ter, p_tri_1, p_ter_1)
SELECT cod_lot, 'ZO', 20, 15, 6000, 600 FROM loterias WHERE juegaespecial = 'S';

INSERT INTO vendedor (codvendedor, nombre_vend, perteneceal, diascaduca)
SELECT lpad(n::text, 5, '0'), 'Agencia ' || n,
       CASE WHEN n % 10 <> 1 THEN lpad(((n - 1) / 10 * 10 + 1)::text, 5, '0') END, 5
FROM generate_series(1, 1000) n;

INSERT INTO ven_lot (codvendedor, cod_lot, comi_tri, comi_ter, p_ter_1)
SELECT codvendedor, cod_lot, 22.5, 17.5, loterias.p_ter_1 + 1
FROM vendedor, loterias WHERE codvendedor::integer % 4 = 1;

INSERT INTO usuarios (codvendedor, usuario, nombre_usua, clave_usua)
SELECT codvendedor, 'CAJA' || caja, 'Taquillero ' || caja, left(gen_random_uuid()::text, 6)
FROM vendedor, generate_series(1, 5) caja;
INSERT INTO seriales SELECT 'TQ-' || codvendedor || usuario, codvendedor, usuario FROM usuarios;

INSERT INTO cuentas VALUES ('001', 'Banco del Centro', '0100-0042-17-0001234567');

-- Every seller pays once a week and has an expense once a month; one in twenty has a loan.
INSERT INTO movimientos (nromov, descri_mov, monto_mov, fecha_mov, cod_vendedor, codigo_cuenta,
                         tipo_pago_mov)
SELECT codvendedor || '-' || dias, '0.- Pago Vendedor a Banca', 500, current_date - dias,
       codvendedor, '001', '0'
FROM generate_series(364, 7, -7) dias, vendedor ORDER BY dias DESC;
INSERT INTO movimientos (nromov, descri_mov, monto_mov, fecha_mov, cod_vendedor)
SELECT codvendedor || '-P' || left(tipo, 1), tipo, monto, current_date - 30, codvendedor
FROM vendedor, (VALUES ('2.- Prestamo', 9000), ('4.- Couta diaria Presamo', 50)) AS m (tipo, monto)
WHERE codvendedor::integer % 20 = 0;
INSERT INTO gastos (nrogasto, descri_gasto, monto_gasto, fecha_gasto, vendedor)
SELECT 'G' || dias, 'Papel', 80, current_date - dias, codvendedor
FROM generate_series(360, 0, -30) dias, vendedor;
