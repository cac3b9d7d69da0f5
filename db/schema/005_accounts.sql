-- The sellers' running accounts: bank accounts, movements and expenses.

CREATE TABLE cuentas (
  codigo_cuenta varchar(5) PRIMARY KEY
                CHECK (codigo_cuenta <> '' AND codigo_cuenta = rtrim(codigo_cuenta)),
  banco_cuenta  varchar(50) NOT NULL DEFAULT '',
  nro_cuenta    varchar(60) NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX cuentas_sin_caja ON cuentas (upper(codigo_cuenta));

-- nromov is not unique: the daily balance computation books every instalment as '000000'.
CREATE TABLE movimientos (
  id            bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  nromov        varchar(10) NOT NULL,
  descri_mov    varchar(40) NOT NULL CHECK (descri_mov ~ '^[0-5]'),
  tipo          varchar(1) GENERATED ALWAYS AS (left(descri_mov, 1)) STORED,
  monto_mov     monto NOT NULL,
  fecha_mov     date NOT NULL DEFAULT current_date,
  hora_mov      varchar(10) NOT NULL DEFAULT to_char(localtimestamp, 'HH24:MI:SS'),
  cod_vendedor  varchar(5) NOT NULL REFERENCES vendedor,
  observa_mov   varchar(200) NOT NULL DEFAULT '',
  codigo_cuenta varchar(5) REFERENCES cuentas,
  tipo_pago_mov varchar(2),
  operador      varchar(5)
);
CREATE INDEX movimientos_por_vendedor ON movimientos (cod_vendedor, fecha_mov);
CREATE INDEX movimientos_por_fecha ON movimientos (fecha_mov);
CREATE INDEX movimientos_por_numero ON movimientos (upper(rtrim(nromov)));

CREATE TABLE gastos (
  nrogasto       varchar(10),
  descri_gasto   varchar(40) NOT NULL DEFAULT '',
  monto_gasto    monto NOT NULL,
  fecha_gasto    date DEFAULT current_date,
  vendedor       varchar(5) REFERENCES vendedor,
  observa_gasto  varchar(200) NOT NULL DEFAULT '',
  tipo_descuento varchar(1) NOT NULL DEFAULT '0',
  PRIMARY KEY (vendedor, fecha_gasto, nrogasto)
);
CREATE INDEX gastos_por_fecha ON gastos (fecha_gasto);
