-- Regions, their municipalities, and the taxes that some of the sellers pay.

INSERT INTO gobernacion
VALUES ('R01', 'Región Central'), ('R02', 'Región de los Llanos'), ('R03', 'Región Oriental');

INSERT INTO alcaldia
VALUES ('M0101', 'Municipio Valle Alto', 'R01'), ('M0102', 'Municipio San Isidro', 'R01'),
       ('M0201', 'Municipio Río Claro', 'R02'), ('M0202', 'Municipio Las Palmas', 'R02'),
       ('M0301', 'Municipio Puerto Nuevo', 'R03');

INSERT INTO impuesto
VALUES ('MUN', 'Impuesto municipal a las apuestas'), ('NAC', 'Impuesto nacional al juego'),
       ('REG', 'Aporte regional');

INSERT INTO vend_imp
VALUES ('00001', 'MUN', 1.5), ('00001', 'NAC', 10), ('00002', 'NAC', 10), ('00005', 'NAC', 10),
       ('00005', 'REG', 0.75);
