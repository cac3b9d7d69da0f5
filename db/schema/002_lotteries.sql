-- What is sold: lotteries, special plays and dupletas.

CREATE DOMAIN tipo_de_pago AS varchar(1) CHECK (VALUE IN ('0', '1', '2', '3', '4'));

CREATE TABLE juntas (
  codigo_junta      varchar(3) PRIMARY KEY,
  descripcion_junta varchar(50) NOT NULL
);

CREATE TABLE operadoras (
  codigo_operadora      varchar(3) PRIMARY KEY,
  descripcion_operadora varchar(50) NOT NULL
);

-- No window maintains these two lists, and the lottery editor needs an item in each.
INSERT INTO juntas VALUES ('001', 'Junta de Beneficencia');
INSERT INTO operadoras VALUES ('001', 'Operadora General');

-- Weekday 1 is Monday; hora_n is that day's closing time, 'HH:MM:SS'.
CREATE TABLE loterias (
  cod_lot  varchar(3) PRIMARY KEY CHECK (cod_lot ~ '^\S{3}$'),
  desc_lot varchar(25) NOT NULL DEFAULT '',
  lim_digito monto, premio_digito monto, comi_digito monto, montom_digito monto,
  lim_numa monto, lim_numb monto, comispar monto, premiopar monto, montom_par monto,
  sencillo_par monto,
  lim_tri monto, comi_tri monto, minimo_tri monto, p_tri_1 monto, p_tri_2 monto, p_tri_3 monto,
  lim_ter monto, comi_ter monto, minimo_ter monto, p_ter_1 monto, p_ter_2 monto, p_ter_3 monto,
  dia_1 si_no NOT NULL DEFAULT 'S', hora_1 varchar(13) NOT NULL DEFAULT '23:59:59',
  dia_2 si_no NOT NULL DEFAULT 'S', hora_2 varchar(13) NOT NULL DEFAULT '23:59:59',
  dia_3 si_no NOT NULL DEFAULT 'S', hora_3 varchar(13) NOT NULL DEFAULT '23:59:59',
  dia_4 si_no NOT NULL DEFAULT 'S', hora_4 varchar(13) NOT NULL DEFAULT '23:59:59',
  dia_5 si_no NOT NULL DEFAULT 'S', hora_5 varchar(13) NOT NULL DEFAULT '23:59:59',
  dia_6 si_no NOT NULL DEFAULT 'S', hora_6 varchar(13) NOT NULL DEFAULT '23:59:59',
  dia_7 si_no NOT NULL DEFAULT 'S', hora_7 varchar(13) NOT NULL DEFAULT '23:59:59',
  estado_act       varchar(1) NOT NULL DEFAULT 'A',
  cerrada          si_no NOT NULL DEFAULT 'N',
  juegaespecial    si_no NOT NULL DEFAULT 'N',
  juegapar         si_no NOT NULL DEFAULT 'N',
  juegadigito      si_no NOT NULL DEFAULT 'N',
  jueganormal      si_no NOT NULL DEFAULT 'N',
  pagacomodin      si_no NOT NULL DEFAULT 'N',
  montocomodin     monto,
  impuesto         monto,
  codigo_junta     varchar(3) REFERENCES juntas,
  codigo_operadora varchar(3) REFERENCES operadoras,
  tipode_pago      tipo_de_pago NOT NULL DEFAULT '0'
);
CREATE UNIQUE INDEX loterias_sin_caja ON loterias (upper(cod_lot));

CREATE TABLE jugadas (
  especial   varchar(3) PRIMARY KEY CHECK (especial <> '' AND especial = rtrim(especial)),
  desc_espec varchar(25) NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX jugadas_sin_caja ON jugadas (upper(especial));

CREATE TABLE jugadeta (
  especial    varchar(3) REFERENCES jugadas ON DELETE CASCADE,
  jugada      varchar(2) CHECK (jugada <> '' AND jugada = rtrim(jugada)),
  desc_jugada varchar(25) NOT NULL DEFAULT '',
  PRIMARY KEY (especial, jugada)
);
CREATE UNIQUE INDEX jugadeta_sin_caja ON jugadeta (especial, upper(jugada));

CREATE TABLE lotespec (
  cod_lot  varchar(3) REFERENCES loterias ON DELETE CASCADE,
  especial varchar(3) REFERENCES jugadas ON DELETE CASCADE,
  lim_tri monto, comi_tri monto, minimo_tri monto, p_tri_1 monto, p_tri_2 monto, p_tri_3 monto,
  lim_ter monto, comi_ter monto, minimo_ter monto, p_ter_1 monto, p_ter_2 monto, p_ter_3 monto,
  PRIMARY KEY (cod_lot, especial)
);

CREATE TABLE dupletas (
  cod_dup  varchar(6) PRIMARY KEY CHECK (cod_dup <> '' AND cod_dup = rtrim(cod_dup)),
  desc_dup varchar(25) NOT NULL DEFAULT '',
  cod_lot1 varchar(3) NOT NULL REFERENCES loterias,
  cod_lot2 varchar(3) NOT NULL REFERENCES loterias,
  minimo monto, limite monto, comision monto, premio monto, factor monto,
  dia_1 si_no NOT NULL DEFAULT 'S', hora_1 varchar(13) NOT NULL DEFAULT '23:59:59',
  dia_2 si_no NOT NULL DEFAULT 'S', hora_2 varchar(13) NOT NULL DEFAULT '23:59:59',
  dia_3 si_no NOT NULL DEFAULT 'S', hora_3 varchar(13) NOT NULL DEFAULT '23:59:59',
  dia_4 si_no NOT NULL DEFAULT 'S', hora_4 varchar(13) NOT NULL DEFAULT '23:59:59',
  dia_5 si_no NOT NULL DEFAULT 'S', hora_5 varchar(13) NOT NULL DEFAULT '23:59:59',
  dia_6 si_no NOT NULL DEFAULT 'S', hora_6 varchar(13) NOT NULL DEFAULT '23:59:59',
  dia_7 si_no NOT NULL DEFAULT 'S', hora_7 varchar(13) NOT NULL DEFAULT '23:59:59',
  estado   varchar(1) NOT NULL DEFAULT 'A',
  cerrada  si_no NOT NULL DEFAULT 'N',
  impuesto varchar(5) NOT NULL DEFAULT '0'
);
CREATE UNIQUE INDEX dupletas_sin_caja ON dupletas (upper(cod_dup));

-- Blocks have no date: they last until deleted. The amount is a text with '.', as the sales
-- points read it; jugada '*' stands for every detail.
CREATE TABLE bloqueos (
  cod_lot     varchar(3) REFERENCES loterias ON DELETE CASCADE,
  numero_bloq varchar(4),
  monto_bloq  varchar(10) NOT NULL DEFAULT '0',
  jugada      varchar(2) DEFAULT '',
  especial    varchar(3) DEFAULT '',
  modonumero  varchar(1) NOT NULL DEFAULT '0',
  PRIMARY KEY (cod_lot, numero_bloq, jugada, especial)
);
