-- Twelve sellers, two of them heads of a group, with their users and terminals.

INSERT INTO vendedor (codvendedor, nombre_vend, direccion_vend, perteneceal, comision_jefe,
                      telefono_vend, email_vend, rif, clave_vend, impuesto, diascaduca)
SELECT lpad(n::text, 5, '0'), nombre, direccion, jefe, CASE WHEN jefe IS NULL THEN 0 ELSE 2.5 END,
       '0200-555' || lpad((100 + n)::text, 4, '0'), 'agencia' || n || '@example.com',
       'J-' || (30000000 + n * 1371) || '-' || n % 10, left(gen_random_uuid()::text, 8), 0, 5
FROM (VALUES
  (1, 'Agencia El Samán', 'Av. Bolívar, local 4', NULL),
  (2, 'La Esquina de la Suerte', 'Calle Comercio con Sucre', '00001'),
  (3, 'Kiosco Doña Inés', 'Plaza Miranda', '00001'),
  (4, 'Inversiones El Trébol', 'C.C. Los Próceres, piso 1', '00001'),
  (5, 'Agencia Costa Azul', 'Paseo Colón, local 12', NULL),
  (6, 'Bodega Los Compadres', 'Barrio El Carmen', '00005'),
  (7, 'El Número de Oro', 'Terminal de pasajeros', '00005'),
  (8, 'Variedades Muñoz', 'Mercado Municipal, puesto 31', NULL),
  (9, 'La Herradura', 'Av. Páez, frente al estadio', NULL),
  (10, 'Agencia San Judas', 'Calle Real de La Pastora', NULL),
  (11, 'Punto Fortuna', 'Urb. Las Acacias', NULL),
  (12, 'Abasto La Peña', 'Carretera vieja, km 8', NULL)) AS v (n, nombre, direccion, jefe);

UPDATE vendedor SET estado_vend = '3' WHERE codvendedor = '00012';

-- The two heads sell on better terms than the lotteries' own.
INSERT INTO ven_lot (codvendedor, cod_lot, lim_tri, lim_ter, comi_tri, comi_ter, p_tri_1, p_tri_2,
                     p_tri_3, p_ter_1, p_ter_2, p_ter_3)
SELECT jefe, cod_lot, lim_tri, lim_ter, comi_tri + 2.5, CASE juegapar WHEN 'S' THEN 14 ELSE 17.5 END,
       p_tri_1, p_tri_2, p_tri_3, p_ter_1, p_ter_2, p_ter_3
FROM loterias, unnest(ARRAY['00001', '00005']) jefe;

INSERT INTO vendespec (codvendedor, cod_lot, especial, lim_tri, lim_ter, comi_tri, comi_ter,
                       p_tri_1, p_ter_1)
VALUES ('00001', 'AST', 'ZO', 100, 500, 20, 15, 6500, 650);

INSERT INTO usuarios (codvendedor, usuario, nombre_usua, clave_usua, permisos)
SELECT codvendedor, 'CAJA' || caja,
       (ARRAY['María', 'José', 'Carmen', 'Luis', 'Ana', 'Pedro', 'Rosa'])
         [1 + (codvendedor::integer + caja * 3) % 7] || ' ' ||
       (ARRAY['Pérez', 'Rojas', 'Núñez', 'Salazar', 'Marín'])[1 + (codvendedor::integer * caja) % 5],
       left(gen_random_uuid()::text, 6), 'F2-CF4-PF10-'
FROM vendedor, generate_series(1, CASE WHEN codvendedor <= '00005' THEN 2 ELSE 1 END) caja;

INSERT INTO seriales
SELECT 'TQ-' || upper(left(md5(codvendedor || usuario), 8)), codvendedor, usuario FROM usuarios
UNION ALL VALUES ('TQ-NUEVA001', NULL, 'CAJA1');
