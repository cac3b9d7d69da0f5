-- What happens by itself when a sales point writes (docs/sales-points.md).
--
-- Every writer takes its locks in this order, so that none can deadlock another:
-- tickets (by seller and number), their lines, resumen_diario (by seller and date), and last
-- the accumulation table.
--
-- A sales point may run none of the house's functions (salespoints_rights.sql), so every trigger
-- of its writes runs with its owner's rights, on a search path that the login cannot change.

CREATE FUNCTION preparar_ticket() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  -- What a sale or a void leaves out is the server's clock, whatever zone its session sets.
  momento timestamp := date_trunc('second', ahora());
BEGIN
  NEW.fechaticket := coalesce(NEW.fechaticket, momento::date);
  NEW.horaticket := coalesce(NEW.horaticket, momento::time);
  NEW.vendedor := coalesce(vendedor_de(NEW.vendedor), NEW.vendedor);
  NEW.nroticket := rtrim(NEW.nroticket);
  NEW.estadoticket := upper(coalesce(NEW.estadoticket, 'ACT'));
  NEW.montopremio := coalesce(NEW.montopremio, 0);
  NEW.premiado := upper(coalesce(NEW.premiado, 'N'));
  NEW.pagado := upper(coalesce(NEW.pagado, 'N'));
  IF TG_OP = 'UPDATE' AND OLD.estadoticket = 'ELI' AND NEW.estadoticket <> 'ELI' THEN
    RAISE EXCEPTION 'El ticket % está anulado', NEW.nroticket USING ERRCODE = 'check_violation';
  END IF;
  IF TG_OP = 'UPDATE' AND OLD.estadoticket <> 'ELI' AND NEW.estadoticket = 'ELI' AND
     'S' IN (OLD.pagado, NEW.pagado) THEN
    RAISE EXCEPTION 'El ticket % está pagado y no se puede anular', NEW.nroticket
      USING ERRCODE = 'check_violation';
  END IF;
  IF NEW.estadoticket = 'ELI' THEN
    NEW.hora_anulacion := coalesce(NEW.hora_anulacion, momento::time);
  END IF;
  RETURN NEW;
END $$;

CREATE TRIGGER preparar BEFORE INSERT OR UPDATE OF estadoticket ON tickets
FOR EACH ROW EXECUTE FUNCTION preparar_ticket();

-- The sales points may not write a line: this and the summary's trigger run with their owner's
-- rights. A trigger function cannot be called by itself.
CREATE FUNCTION seguir_ticket() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = public, pg_temp AS $$
BEGIN
  UPDATE tickdeta SET anulada = (NEW.estadoticket = 'ELI'), fechaticket = NEW.fechaticket
  WHERE vendedor = NEW.vendedor AND nroticket = NEW.nroticket;
  RETURN NULL;
END $$;

CREATE TRIGGER seguir AFTER UPDATE OF estadoticket, fechaticket ON tickets FOR EACH ROW
WHEN ((OLD.estadoticket = 'ELI') <> (NEW.estadoticket = 'ELI') OR OLD.fechaticket <> NEW.fechaticket)
EXECUTE FUNCTION seguir_ticket();

-- An unknown code is left as it came, for the foreign key to refuse.
CREATE FUNCTION preparar_linea() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  venta xid8;
BEGIN
  NEW.vendedor := coalesce(vendedor_de(NEW.vendedor), NEW.vendedor);
  NEW.nroticket := rtrim(NEW.nroticket);
  NEW.cod_lot := coalesce(loteria_de(NEW.cod_lot), NEW.cod_lot);
  IF en_blanco(NEW.especial) THEN
    NEW.especial := NULL;
  ELSE
    NEW.especial := coalesce(especial_de(NEW.especial), NEW.especial);
    NEW.jugada := coalesce(detalle_de(NEW.especial, NEW.jugada), rtrim(NEW.jugada));
  END IF;
  NEW.num_normal := rtrim(NEW.num_normal);
  NEW.num_especial := rtrim(NEW.num_especial);
  NEW.montopremio := coalesce(NEW.montopremio, 0);
  NEW.premiadonum := coalesce(NEW.premiadonum, 'N');

  NEW.numero := CASE NEW.tipo_jugada WHEN '1' THEN NEW.num_normal WHEN '2' THEN NEW.num_especial END;
  NEW.monto := coalesce(
    CASE NEW.tipo_jugada WHEN '1' THEN NEW.monto_normal WHEN '2' THEN NEW.montoespecial END, 0);
  NEW.clase := clase_de_linea(NEW.tipo_jugada, NEW.numero);

  IF TG_OP = 'INSERT' THEN
    -- The lock keeps a concurrent voiding from missing this line.
    SELECT t.fechaticket, t.estadoticket = 'ELI', t.venta INTO NEW.fechaticket, NEW.anulada, venta
    FROM tickets t WHERE t.vendedor = NEW.vendedor AND t.nroticket = NEW.nroticket FOR SHARE;
    -- Else a sales point could add a winning line to a ticket sold before the draw.
    IF venta IS DISTINCT FROM pg_current_xact_id()
       AND es_taquilla() THEN
      RAISE EXCEPTION 'El ticket % ya está grabado: no se le agregan jugadas', NEW.nroticket
        USING ERRCODE = 'check_violation';
    END IF;

    NEW.tasa_comision := coalesce((
      SELECT tasa_de_comision(NEW.clase, l, vl, le, ve)
      FROM loterias l
      LEFT JOIN ven_lot vl ON vl.codvendedor = NEW.vendedor AND vl.cod_lot = l.cod_lot
      LEFT JOIN lotespec le ON le.cod_lot = l.cod_lot AND le.especial = NEW.especial
      LEFT JOIN vendespec ve
        ON ve.codvendedor = NEW.vendedor AND ve.cod_lot = l.cod_lot AND ve.especial = NEW.especial
      WHERE l.cod_lot = NEW.cod_lot), 0);
  END IF;
  NEW.comision := porcentaje_de(NEW.monto, NEW.tasa_comision);
  RETURN NEW;
END $$;

CREATE TRIGGER preparar
BEFORE INSERT OR UPDATE OF tipo_jugada, num_normal, monto_normal, num_especial, montoespecial
ON tickdeta FOR EACH ROW EXECUTE FUNCTION preparar_linea();

-- Adds differences to the summary, in key order.
CREATE FUNCTION sumar_al_resumen(cambios resumen_diario[]) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO resumen_diario AS r (vendedor, fecha, lineas, ventas, comision, premios)
  SELECT vendedor, fecha, sum(lineas), sum(ventas), sum(comision), sum(premios)
  FROM unnest(cambios) GROUP BY vendedor, fecha ORDER BY vendedor, fecha
  ON CONFLICT (vendedor, fecha) DO UPDATE
  SET lineas = r.lineas + excluded.lineas, ventas = r.ventas + excluded.ventas,
      comision = r.comision + excluded.comision, premios = r.premios + excluded.premios;
END $$;

-- Once per statement, so that processing a day's prizes writes each seller's row once.
CREATE FUNCTION resumir_lineas() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  cambios resumen_diario[];
BEGIN
  IF TG_OP <> 'DELETE' THEN
    cambios := ARRAY(
      SELECT (vendedor, fechaticket, count(*), sum(monto), sum(comision), sum(montopremio),
              NULL)::resumen_diario
      FROM nuevas WHERE NOT anulada GROUP BY vendedor, fechaticket);
  END IF;
  IF TG_OP <> 'INSERT' THEN
    cambios := cambios || ARRAY(
      SELECT (vendedor, fechaticket, -count(*), -sum(monto), -sum(comision), -sum(montopremio),
              NULL)::resumen_diario
      FROM viejas WHERE NOT anulada GROUP BY vendedor, fechaticket);
  END IF;
  PERFORM sumar_al_resumen(cambios);
  RETURN NULL;
END $$;

CREATE TRIGGER resumir_altas AFTER INSERT ON tickdeta REFERENCING NEW TABLE AS nuevas
FOR EACH STATEMENT EXECUTE FUNCTION resumir_lineas();
CREATE TRIGGER resumir_cambios AFTER UPDATE ON tickdeta
REFERENCING OLD TABLE AS viejas NEW TABLE AS nuevas
FOR EACH STATEMENT EXECUTE FUNCTION resumir_lineas();
CREATE TRIGGER resumir_bajas AFTER DELETE ON tickdeta REFERENCING OLD TABLE AS viejas
FOR EACH STATEMENT EXECUTE FUNCTION resumir_lineas();

-- The name of a lottery's accumulation table, in lower case so that the sales points reach it
-- unquoted. Always put it into a statement with format('%I').
CREATE FUNCTION tabla_acumulado(xcod_lot text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT lower('acumu' || repeat(xcod_lot, 3)) $$;

-- The accumulation table comes and goes with its lottery, in the same transaction.
CREATE FUNCTION mantener_acumulado() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
  tabla text := tabla_acumulado(coalesce(NEW.cod_lot, OLD.cod_lot));
BEGIN
  IF TG_OP = 'DELETE' THEN
    EXECUTE format('DROP TABLE IF EXISTS %I', tabla);
    RETURN NULL;
  END IF;
  EXECUTE format('CREATE TABLE %I (
      codvendedor char(5) NOT NULL, usuario char(5) NOT NULL, cod_lot char(3) NOT NULL,
      fecha_acumulas char(10) NOT NULL, numero_normal char(3), monto_normal numeric(18, 0),
      monto_para numeric(18, 0), monto_parb numeric(18, 0), monto_digito numeric(18, 0),
      montoespecial numeric(18, 0), especial char(3), jugada char(2))', tabla);
  EXECUTE format('CREATE INDEX %I ON %I (codvendedor, usuario, cod_lot, fecha_acumulas,
                                         numero_normal)', 'indi' || tabla, tabla);
  EXECUTE format('CREATE INDEX %I ON %I (fecha_acumulas)', 'fecha' || tabla, tabla);
  PERFORM derechos_acumulado(NEW.cod_lot, rol) FROM taquillas() rol;
  RETURN NULL;
END $$;

CREATE TRIGGER acumulado AFTER INSERT OR DELETE ON loterias
FOR EACH ROW EXECUTE FUNCTION mantener_acumulado();
