-- What happens by itself when a sales point writes (docs/sales-points.md).
--
-- Every writer takes its locks in this order, so that none can deadlock another:
-- tickets (by seller and number), their lines, resumen_diario (by seller and date), and last
-- the accumulation table. Before all of them a sales point's ticket shares the lock of its date's
-- draws (compartir_sorteos()), which recording or processing a result takes alone.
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
  -- A sales point writes a ticket's voiding columns only to void it.
  IF TG_OP = 'UPDATE' AND NOT (OLD.estadoticket <> 'ELI' AND NEW.estadoticket = 'ELI')
     AND es_taquilla() THEN
    RAISE EXCEPTION 'El ticket % solo se puede anular', NEW.nroticket
      USING ERRCODE = 'check_violation';
  END IF;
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
  IF TG_OP = 'INSERT' THEN
    NEW.de_taquilla := es_taquilla();
  END IF;
  IF TG_OP = 'INSERT' AND NEW.de_taquilla THEN
    -- Its lines are above 0 and sum to it.
    IF NEW.montoticket > 0 IS NOT TRUE THEN
      RAISE EXCEPTION 'Ticket %: el monto debe ser mayor que cero', NEW.nroticket
        USING ERRCODE = 'check_violation';
    END IF;
    -- A result of the date waits for this sale, or this sale for it: then its lines see it. A
    -- snapshot older than each line would not see a result recorded while the lock waited.
    IF current_setting('transaction_isolation') <> 'read committed' THEN
      RAISE EXCEPTION 'Una venta se graba con el aislamiento read committed'
        USING ERRCODE = 'check_violation';
    END IF;
    PERFORM compartir_sorteos(NEW.fechaticket);
  END IF;
  RETURN NEW;
END $$;

CREATE TRIGGER preparar
BEFORE INSERT OR UPDATE OF estadoticket, usuario_anulacion, hora_anulacion ON tickets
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

-- Why a sales point's line d, of a ticket of that total, is refused; null when it is not. No
-- sales-point program would send such a line (docs/sales-points.md). `anteriores` is the amount of
-- the ticket's lines stored before it, and `resultado` whether its draw has a result. A single
-- expression, which the planner inlines into preparar_linea(): PL/pgSQL prepares it once for the
-- transaction, and a line passes it its rows without a call that would copy them.
CREATE FUNCTION rechazo_de_linea(d tickdeta, total numeric, anteriores numeric, resultado boolean,
                                 l loterias, vl ven_lot, le lotespec, ve vendespec)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE
    WHEN d.monto <= 0 THEN
      format('Jugada %s del ticket %s: el monto debe ser mayor que cero', d.numero, d.nroticket)
    WHEN total < anteriores + d.monto THEN
      format('El monto del ticket %s no es la suma de sus jugadas', d.nroticket)
    WHEN NOT cabe_en_monto(premio_tope(d.monto, d.clase, l, vl, le, ve))
         AND NOT cabe_en_monto(premio_mayor(d, l, vl, le, ve)) THEN
      format('Jugada %s del ticket %s: su premio no cabe en un monto', d.numero, d.nroticket)
    WHEN d.fechaticket < d.grabada_el::date THEN
      format('El ticket %s tiene fecha anterior a hoy', d.nroticket)
    WHEN d.fechaticket = d.grabada_el::date AND d.grabada_el::time > cierre_de(l, d.fechaticket)
    THEN
      format('El sorteo de %s del %s ya cerró', d.cod_lot, to_char(d.fechaticket, 'DD/MM/YYYY'))
    WHEN resultado THEN
      format('El sorteo de %s del %s ya tiene resultado', d.cod_lot,
             to_char(d.fechaticket, 'DD/MM/YYYY'))
  END
$$;

-- An unknown code is left as it came, for the foreign key to refuse. It runs with its owner's
-- rights: the checks of a sales point's line take a lock and read what that login may not.
--
-- enable_seqscan = off reads each line's lottery by its key: the table is so small that the
-- planner would read all of it, which costs a sale about a twentieth more. Every lookup here is by
-- a key, so the switch keeps only that from happening.
CREATE FUNCTION preparar_linea() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = public, pg_temp SET enable_seqscan = off AS $$
DECLARE
  ticket record;  -- what the line takes from its ticket
  -- The rows of its terms that the rules take (rules.sql), each read by a query of its own: a sale
  -- reads them for each line, and small queries cost less to start than one that joins them.
  l loterias;
  vl ven_lot;
  le lotespec;
  ve vendespec;
  -- What else a sales point's line is checked by (rechazo_de_linea()).
  anteriores numeric;
  resultado boolean;
  falta text;
BEGIN
  NEW.vendedor := rtrim(NEW.vendedor);
  NEW.nroticket := rtrim(NEW.nroticket);
  NEW.cod_lot := rtrim(NEW.cod_lot);
  IF TG_OP = 'UPDATE' THEN
    NEW.vendedor := coalesce(vendedor_de(NEW.vendedor), NEW.vendedor);
    NEW.cod_lot := coalesce(loteria_de(NEW.cod_lot), NEW.cod_lot);
  END IF;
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
    NEW.grabada_el := ahora();
    -- A sale spells its codes as the house does, and they are looked up only when it does not.
    FOR vez IN 1 .. 2 LOOP
      IF vez = 2 THEN
        NEW.vendedor := coalesce(vendedor_de(NEW.vendedor), NEW.vendedor);
        NEW.cod_lot := coalesce(loteria_de(NEW.cod_lot), NEW.cod_lot);
      END IF;
      SELECT t.fechaticket, t.estadoticket = 'ELI' AS anulada, t.montoticket,
             t.venta = pg_current_xact_id() AS propia,  -- stored in this transaction
             t.de_taquilla  -- by a sales point, which is then who stores this line
      INTO ticket
      FROM tickets t WHERE t.vendedor = NEW.vendedor AND t.nroticket = NEW.nroticket;
      SELECT * INTO l FROM loterias WHERE cod_lot = NEW.cod_lot;
      EXIT WHEN ticket.fechaticket IS NOT NULL AND l.cod_lot IS NOT NULL;
    END LOOP;
    NEW.fechaticket := ticket.fechaticket;
    NEW.anulada := ticket.anulada;
    -- A sales point stores a ticket and its lines in one transaction: else it could add a
    -- winning line to a ticket sold before the draw.
    IF ticket.propia IS NOT TRUE AND es_taquilla() THEN
      RAISE EXCEPTION 'El ticket % ya está grabado: no se le agregan jugadas', NEW.nroticket
        USING ERRCODE = 'check_violation';
    ELSIF ticket.propia IS NOT TRUE AND ticket.fechaticket IS NOT NULL THEN
      -- A ticket of another transaction: the lock keeps a voiding of it from missing this line,
      -- and the ticket is read again as the lock finds it. One of this transaction needs none,
      -- since no other sees it yet.
      SELECT t.fechaticket, t.estadoticket = 'ELI' INTO NEW.fechaticket, NEW.anulada
      FROM tickets t WHERE t.vendedor = NEW.vendedor AND t.nroticket = NEW.nroticket
      FOR SHARE OF t;
    END IF;
    SELECT * INTO vl FROM ven_lot WHERE codvendedor = NEW.vendedor AND cod_lot = NEW.cod_lot;
    IF NEW.especial IS NOT NULL THEN
      SELECT * INTO le FROM lotespec WHERE cod_lot = NEW.cod_lot AND especial = NEW.especial;
      SELECT * INTO ve FROM vendespec
      WHERE codvendedor = NEW.vendedor AND cod_lot = NEW.cod_lot AND especial = NEW.especial;
    END IF;
    NEW.tasa_comision := tasa_de_comision(NEW.clase, l, vl, le, ve);
    IF ticket.propia AND ticket.de_taquilla THEN
      -- Its ticket holds the lock of its date's draws, and this query takes a snapshot of its
      -- own: a result recorded meanwhile is seen. The ticket's total is checked as the sale
      -- commits (cuadrar_ticket()), but the login may have that done sooner: a line that takes
      -- its ticket past its total is refused here, so that none follows an early check.
      SELECT (SELECT coalesce(sum(x.monto), 0) FROM tickdeta x
              WHERE x.vendedor = NEW.vendedor AND x.nroticket = NEW.nroticket),
             EXISTS (SELECT FROM premiar r
                     WHERE r.fechapremio = NEW.fechaticket AND r.cod_lot = NEW.cod_lot)
      INTO anteriores, resultado;
      falta := rechazo_de_linea(NEW, ticket.montoticket, anteriores, resultado, l, vl, le, ve);
      IF falta IS NOT NULL THEN
        RAISE EXCEPTION '%', falta USING ERRCODE = 'check_violation';
      END IF;
    END IF;
  END IF;
  NEW.comision := porcentaje_de(NEW.monto, NEW.tasa_comision);
  RETURN NEW;
END $$;

-- The time a lottery's sales close on a date's weekday; null when that day sets no limit (an empty
-- closing time). One that is no time of day closes it from midnight: nobody can tell when it does.
-- The usual HH:MM:SS is read here, as cheaply as a sale needs; any other spelling as the time
-- boxes read it (hora_o_nulo()).
CREATE FUNCTION cierre_de(l loterias, fecha date) RETURNS time LANGUAGE plpgsql STABLE AS $$
DECLARE
  texto text := btrim((ARRAY[l.hora_1, l.hora_2, l.hora_3, l.hora_4, l.hora_5, l.hora_6,
                             l.hora_7])[extract(isodow FROM fecha)]);
BEGIN
  RETURN CASE WHEN texto = '' THEN NULL
              WHEN texto ~ '^([01]?[0-9]|2[0-3]):[0-5][0-9](:[0-5][0-9])?$' THEN texto::time
              ELSE coalesce(hora_o_nulo(texto), time '00:00') END;
END $$;

-- A sales point's ticket is the sum of its lines, which it stores after the ticket: so the sum is
-- checked as the sale commits.
CREATE FUNCTION cuadrar_ticket() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = public, pg_temp AS $$
BEGIN
  IF NEW.montoticket IS DISTINCT FROM (
       SELECT coalesce(sum(monto), 0) FROM tickdeta
       WHERE vendedor = NEW.vendedor AND nroticket = NEW.nroticket) THEN
    RAISE EXCEPTION 'El monto del ticket % no es la suma de sus jugadas', NEW.nroticket
      USING ERRCODE = 'check_violation';
  END IF;
  RETURN NULL;
END $$;

-- Only for a sales point's ticket, so that the back office's are not even queued.
CREATE CONSTRAINT TRIGGER cuadrar AFTER INSERT ON tickets DEFERRABLE INITIALLY DEFERRED
FOR EACH ROW WHEN (NEW.de_taquilla) EXECUTE FUNCTION cuadrar_ticket();

CREATE TRIGGER preparar
BEFORE INSERT OR UPDATE OF tipo_jugada, num_normal, monto_normal, num_especial, montoespecial
ON tickdeta FOR EACH ROW EXECUTE FUNCTION preparar_linea();

-- Adds differences to the summary, in key order, waiting for a sales point that holds a row of it
-- only the patience (locks.sql).
CREATE FUNCTION sumar_al_resumen(cambios resumen_diario[]) RETURNS void LANGUAGE sql AS $$
  SELECT con_paciencia('resumen', cambios)
$$;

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
