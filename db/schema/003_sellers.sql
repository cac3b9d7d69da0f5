-- Who sells: sellers, their parameters, users, terminals and taxes.
--
-- A null parameter means "not set" and lets the lottery's value through; 0 is a value.

CREATE TABLE gobernacion (
  codigo_gobernacion      varchar(5) PRIMARY KEY,
  descripcion_gobernacion varchar(50) NOT NULL
);

CREATE TABLE alcaldia (
  codigo_alcaldia      varchar(5) PRIMARY KEY,
  descripcion_alcaldia varchar(50) NOT NULL,
  codigo_gobernacion   varchar(5) NOT NULL REFERENCES gobernacion
);

-- clave_vend and claveoffline are kept as typed: the sales points read them.
CREATE TABLE vendedor (
  codvendedor     varchar(5) PRIMARY KEY CHECK (codvendedor ~ '^\S+$'),
  nombre_vend     varchar(50) NOT NULL DEFAULT '',
  direccion_vend  varchar(100) NOT NULL DEFAULT '',
  telefono_vend   varchar(50) NOT NULL DEFAULT '',
  email_vend      varchar(50) NOT NULL DEFAULT '',
  clave_vend      varchar(10) NOT NULL DEFAULT '',
  estado_vend     varchar(1) NOT NULL DEFAULT '1' CHECK (estado_vend IN ('1', '2', '3')),
  tipode_pago     tipo_de_pago NOT NULL DEFAULT '0',
  perteneceal     varchar(5),  -- the group head; null or blank for none, hence no foreign key
  comision_jefe   monto,
  impuesto        monto,
  diascaduca      numeric(9, 0),
  codigobanco     varchar(3) NOT NULL DEFAULT '',
  cuentabanco     varchar(25) NOT NULL DEFAULT '',
  correticks      numeric(9, 0) NOT NULL DEFAULT 0,
  rif             varchar(20) NOT NULL DEFAULT '',
  nit             varchar(20) NOT NULL DEFAULT '',
  codigo_alcaldia varchar(5),  -- the editor sends '0' for none, hence no foreign key
  lim_digito monto, premio_digito monto, comi_digito monto, montom_digito monto,
  lim_numa monto, lim_numb monto, comispar monto, premiopar monto, montom_par monto,
  sencillo_par monto,
  lim_tri monto, comi_tri monto, minimo_tri monto, p_tri_1 monto, p_tri_2 monto, p_tri_3 monto,
  lim_ter monto, comi_ter monto, minimo_ter monto, p_ter_1 monto, p_ter_2 monto, p_ter_3 monto,
  pagacomodin     si_no NOT NULL DEFAULT 'N',
  montocomodin    monto,
  margenizquierdo varchar(10), filassalto varchar(10), nrocolumnas varchar(10),
  tipoletra varchar(1), puertoprinter varchar(50), puertofax varchar(50), velocidadfax varchar(20),
  codtel1 varchar(10), nrotel1 varchar(20), codtel2 varchar(10), nrotel2 varchar(20),
  letradisquete varchar(1), modotrabajo varchar(1), bdonline varchar(63), dirip_1 varchar(63),
  dirip_2 varchar(63), dirip_offline varchar(63), bdoffline varchar(63), claveoffline varchar(10),
  tiempoanular    varchar(10),
  permisovendedor varchar(200)
);
CREATE UNIQUE INDEX vendedor_sin_caja ON vendedor (upper(codvendedor));
CREATE INDEX vendedor_por_grupo ON vendedor (perteneceal);

CREATE TABLE ven_lot (
  codvendedor varchar(5) REFERENCES vendedor ON DELETE CASCADE,
  cod_lot     varchar(3) REFERENCES loterias ON DELETE CASCADE,
  lim_digito monto, premio_digito monto, comi_digito monto, montom_digito monto,
  lim_numa monto, lim_numb monto, comispar monto, premiopar monto, montom_par monto,
  sencillo_par monto,
  lim_tri monto, comi_tri monto, minimo_tri monto, p_tri_1 monto, p_tri_2 monto, p_tri_3 monto,
  lim_ter monto, comi_ter monto, minimo_ter monto, p_ter_1 monto, p_ter_2 monto, p_ter_3 monto,
  pagacomodin   si_no NOT NULL DEFAULT 'N',
  montocomodin  monto,
  comision_jefe monto,
  tipode_pago   tipo_de_pago NOT NULL DEFAULT '0',
  impuesto      monto,
  PRIMARY KEY (codvendedor, cod_lot)
);

CREATE TABLE vendespec (
  codvendedor varchar(5) REFERENCES vendedor ON DELETE CASCADE,
  cod_lot     varchar(3) REFERENCES loterias ON DELETE CASCADE,
  especial    varchar(3) REFERENCES jugadas ON DELETE CASCADE,
  lim_tri monto, comi_tri monto, minimo_tri monto, p_tri_1 monto, p_tri_2 monto, p_tri_3 monto,
  lim_ter monto, comi_ter monto, minimo_ter monto, p_ter_1 monto, p_ter_2 monto, p_ter_3 monto,
  tipode_pago   tipo_de_pago NOT NULL DEFAULT '2',
  comision_jefe monto,
  PRIMARY KEY (codvendedor, cod_lot, especial)
);

-- clave_usua and claveoffline are kept as typed: the sales points read them.
CREATE TABLE usuarios (
  codvendedor    varchar(5) REFERENCES vendedor ON DELETE CASCADE,
  usuario        varchar(5) CHECK (usuario <> '' AND usuario = rtrim(usuario)),
  nombre_usua    varchar(50) DEFAULT '',
  direccion_usua varchar(100) DEFAULT '',
  telefono_usua  varchar(50) DEFAULT '',
  email_usua     varchar(50) DEFAULT '',
  clave_usua     varchar(10) DEFAULT '',
  estado_usua    varchar(1) NOT NULL DEFAULT '1' CHECK (estado_usua IN ('1', '2', '3')),
  permisos       varchar(400) DEFAULT '',
  diascaduca     numeric(9, 0),
  margenizquierdo varchar(10), filassalto varchar(10), nrocolumnas varchar(10),
  tipoletra varchar(1), puertoprinter varchar(50), puertofax varchar(50), velocidadfax varchar(20),
  codtel1 varchar(10), nrotel1 varchar(20), codtel2 varchar(10), nrotel2 varchar(20),
  letradisquete varchar(1), modotrabajo varchar(1), bdonline varchar(63), dirip_1 varchar(63),
  dirip_2 varchar(63), dirip_offline varchar(63), bdoffline varchar(63), claveoffline varchar(10),
  PRIMARY KEY (codvendedor, usuario)
);
CREATE UNIQUE INDEX usuarios_sin_caja ON usuarios (codvendedor, upper(usuario));

-- A terminal registers itself, unassigned. It keeps its user code when it moves to another
-- seller, hence no foreign key to usuarios.
CREATE TABLE seriales (
  serial      varchar(20) PRIMARY KEY,
  codvendedor varchar(5) REFERENCES vendedor ON DELETE SET NULL,
  usuario     varchar(5)
);
CREATE UNIQUE INDEX seriales_sin_caja ON seriales (upper(rtrim(serial)));

CREATE TABLE impuesto (
  codigo_impuesto varchar(5) PRIMARY KEY,
  descri_impuesto varchar(50) NOT NULL
);

CREATE TABLE vend_imp (
  codvendedor         varchar(5) REFERENCES vendedor ON DELETE CASCADE,
  codigo_impuesto     varchar(5) REFERENCES impuesto,
  porcentaje_impuesto monto NOT NULL,
  PRIMARY KEY (codvendedor, codigo_impuesto)
);

CREATE TABLE impuestos_procesados (
  fecha           date,
  codvendedor     varchar(5) REFERENCES vendedor,
  codigo_impuesto varchar(5) REFERENCES impuesto,
  monto           numeric NOT NULL,  -- a percentage of the sales, unrounded
  PRIMARY KEY (fecha, codvendedor, codigo_impuesto)
);
