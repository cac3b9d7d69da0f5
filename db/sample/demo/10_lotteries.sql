-- The sample house and what it sells.

INSERT INTO parametros_banca (msgticket, tiempo_anula, name_banca, tasa_venta, tasa_premio, montom)
VALUES ('Revise su ticket. Caduca a los 5 días.', 5, 'Banca La Ceiba', 2.5, 1, 5);

INSERT INTO juntas VALUES ('002', 'Beneficencia del Llano');
INSERT INTO operadoras VALUES ('002', 'Sorteos del Caribe');

-- Number lotteries.
INSERT INTO loterias (cod_lot, desc_lot, juegaespecial, jueganormal, juegadigito,
                      lim_tri, comi_tri, minimo_tri, p_tri_1, p_tri_2, p_tri_3,
                      lim_ter, comi_ter, minimo_ter, p_ter_1, p_ter_2, p_ter_3,
                      lim_digito, comi_digito, montom_digito, premio_digito,
                      lim_numa, lim_numb, comispar, premiopar, montom_par, sencillo_par,
                      montocomodin, impuesto, codigo_junta, codigo_operadora)
SELECT codigo, nombre, especial, 'S', 'S', 500, 20, 5, 600, 100, 50, 2000, 15, 5, 60, 5, 5,
       5000, 10, 5, 6, 0, 0, 0, 0, 0, 0, 0, 2, '001', '002'
FROM (VALUES ('LLA', 'Triple Llanero 1 PM', 'N'), ('COS', 'Triple Costeño 4 PM', 'N'),
             ('AND', 'Triple Andino 7 PM', 'N'), ('AST', 'Astral de la Noche', 'S'))
     AS l (codigo, nombre, especial);

-- Animal lotteries: three that draw one animal, and one that draws a pair.
INSERT INTO loterias (cod_lot, desc_lot, juegapar, lim_numa, lim_numb, comispar, premiopar,
                      montom_par, sencillo_par, lim_ter, minimo_ter, p_ter_1, comi_ter,
                      montocomodin, impuesto, codigo_junta, codigo_operadora)
SELECT codigo, nombre, 'S', 3000, limite_b, 12, combo, 5, sencillo, 3000, 5, sencillo, 0,
       0, 2, '002', '001'
FROM (VALUES ('A10', 'Animalitos 10 AM', 0, 0, 25), ('A13', 'Animalitos 1 PM', 0, 0, 25),
             ('A18', 'Animalitos 6 PM', 0, 0, 25), ('PAR', 'La Pareja 8 PM', 1500, 700, 12))
     AS l (codigo, nombre, limite_b, combo, sencillo);

UPDATE loterias
SET (hora_1, hora_2, hora_3, hora_4, hora_5, hora_6, hora_7) = (h, h, h, h, h, h, h)
FROM (VALUES ('A10', '09:55:00'), ('A13', '12:55:00'), ('LLA', '12:55:00'), ('COS', '15:55:00'),
             ('A18', '17:55:00'), ('AND', '18:55:00'), ('PAR', '19:55:00'), ('AST', '20:55:00'))
     AS cierre (codigo, h)
WHERE cod_lot = codigo;

INSERT INTO jugadas VALUES ('CO', 'Colores'), ('ZO', 'Zodiacal');
INSERT INTO jugadeta
SELECT 'ZO', lpad(n::text, 2, '0'), nombre
FROM unnest(ARRAY['Aries', 'Tauro', 'Géminis', 'Cáncer', 'Leo', 'Virgo', 'Libra', 'Escorpio',
                  'Sagitario', 'Capricornio', 'Acuario', 'Piscis']) WITH ORDINALITY AS s (nombre, n);
INSERT INTO jugadeta VALUES ('CO', '01', 'Amarillo'), ('CO', '02', 'Azul'), ('CO', '03', 'Rojo');

INSERT INTO lotespec (cod_lot, especial, lim_tri, comi_tri, minimo_tri, p_tri_1, p_tri_2, p_tri_3,
                      lim_ter, comi_ter, minimo_ter, p_ter_1, p_ter_2, p_ter_3)
VALUES ('AST', 'ZO', 100, 20, 5, 6000, 0, 0, 500, 15, 5, 600, 0, 0);

INSERT INTO bloqueos (cod_lot, numero_bloq, monto_bloq)
VALUES ('LLA', '777', '0'), ('COS', '13', '250'), ('A13', '25', '1000');
