-- The house itself: operators, parameters, messages and the usage log.
--
-- Codes are stored without trailing blanks and are unique without regard to case. Every other
-- table carries a code exactly as its master table spells it, so joins are plain comparisons.

CREATE EXTENSION IF NOT EXISTS pgcrypto;

CREATE DOMAIN monto AS numeric(18, 3) CHECK (VALUE <> 'NaN');
CREATE DOMAIN si_no AS varchar(1) CHECK (VALUE IN ('S', 'N'));

CREATE TABLE operador (
  operador        varchar(5) PRIMARY KEY CHECK (operador <> '' AND operador = btrim(operador)),
  nombreope       varchar(30) NOT NULL DEFAULT '',
  claveope        text NOT NULL,  -- bcrypt hash
  permisooperador varchar(200) NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX operador_sin_caja ON operador (upper(operador));

CREATE TABLE parametros_banca (
  unica        boolean PRIMARY KEY DEFAULT true CHECK (unica),  -- at most one row
  msgticket    text,
  tiempo_anula integer,
  name_banca   text,
  tasa_venta   monto,
  tasa_premio  monto,
  montom       monto
);

CREATE TABLE mensajes (
  id          bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  codigo_vend varchar(5) NOT NULL,  -- '@@@@@' addresses every seller
  mensaje     varchar(300) NOT NULL,
  vend_envia  varchar(5) NOT NULL,  -- '*****' is the back office
  modo        varchar(1) NOT NULL DEFAULT '0',
  enviado     timestamp(0) NOT NULL DEFAULT localtimestamp
);
CREATE INDEX mensajes_por_vendedor ON mensajes (codigo_vend, id);

-- No foreign key: the log outlives the operators it names.
CREATE TABLE bitacora (
  id          bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  operador    varchar(5) NOT NULL,
  fecha       date NOT NULL DEFAULT current_date,
  hora        time(0) NOT NULL DEFAULT date_trunc('second', localtimestamp),
  accion      text NOT NULL,
  descripcion text NOT NULL DEFAULT ''
);
CREATE INDEX bitacora_por_fecha ON bitacora (fecha);

-- Read only in the database "master" of the look-up server.
CREATE TABLE servidores (
  nombre    varchar(20) PRIMARY KEY,
  direccion varchar(20) NOT NULL
);
CREATE UNIQUE INDEX servidores_sin_caja ON servidores (upper(nombre));

CREATE TABLE animales (
  animal      varchar(2) PRIMARY KEY,
  desc_animal varchar(20) NOT NULL
);
INSERT INTO animales
SELECT lpad(numero::text, 2, '0'), nombre
FROM unnest(ARRAY[
  'Pajáro', 'Lechuza', 'Caimán', 'Cochino', 'Araña', 'Culebra', 'Perro', 'Ratón',
  'Pavo', 'Pato', 'Paloma', 'Mariposa', 'Rana', 'Caballo', 'Chivo', 'Zorro',
  'Garza', 'Gallo', 'Oso', 'Tortuga', 'Burro', 'Alacran', 'Mono', 'Pescado',
  'Tigre', 'Alacrán', 'Gato', 'Loro', 'Venado', 'Conejo', 'Toro', 'Gallina'
]) WITH ORDINALITY AS lista (nombre, numero);
