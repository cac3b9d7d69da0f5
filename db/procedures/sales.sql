-- What happens by itself when a sales point writes (docs/sales-points.md).
--
-- Every writer takes its locks in this order, so that none can deadlock another:
-- tickets (by seller and number), their lines, resumen_diario (by seller and date), and last
-- the accumulation table; but a sales point's sale or void takes resumen_diario last of all, as
-- it commits, when it takes nothing more. Before all of them a sales point's ticket shares the
-- lock of its date's draws (compartir_sorteos()), which recording or processing a result takes
-- alone.
--
-- A sales point may run none of the house's functions (salespoints_rights.sql), so every trigger
-- of its writes runs with its owner's rights, on a search path that the login cannot change.
--
-- The life of a sale, in one transaction in read committed:
--  1. INSERT INTO tickets. `preparar` (preparar_ticket(), before the row) fills in what the sale
--     leaves out by the server's clock and spells the seller as the house does. For a sales point
--     it refuses a text that would show other than it reads (salespoints_texts.sql), then a ticket
--     that is not a new sale by one of the seller's users (rechazo_de_venta()) or of no amount; it
--     waits for a result of the date being recorded or processed (compartir_sorteos(),
--     prizes.sql) and for another sale of the same ticket, the patience at most (locks.sql). After
--     the row, the foreign keys; then `pago_al_vender` books a payment of a ticket stored paid,
--     which only the back office may store (tickets_payment.sql).
--  2. INSERT INTO tickdeta, best in one statement. `preparar` (preparar_linea(), before each row)
--     spells the codes, reckons the line's kind, commission and prize bound, and marks it with its
--     transaction, by which it counts (sales_commits.sql). A sales point's line is refused by what
--     it holds itself (rechazo_de_linea(): its texts, amount and number, a kind or a day that its
--     lottery does not play, a prize too large to store, and its date and closing time by the
--     clock as it is stored); one for a ticket of another transaction, at once. After the
--     statement, in the order of their names: `admitir_altas` (admitir_lineas()) judges the
--     statement's lines with the others of their ticket (its total, their prizes together) and
--     refuses one on a draw that has a result; then `resumir_altas` (resumir_lineas()) keeps
--     what they add to the seller's summary of the date in resumen_pendiente, for the commit.
--  3. The accumulation rows, which `revisar` (revisar_acumulado()) holds to the contract.
--  4. COMMIT. `cuadrar` (cuadrar_ticket(), deferred) refuses a ticket that is not the sum of its
--     lines: they are stored after it. Then `aplicar` (aplicar_pendientes(), deferred) adds what
--     the sale kept to the seller's summary of the date, at once or waiting the patience for a
--     sales point that holds its row (locks.sql), and there `revisar_alta` or `revisar_cambio`
--     (sales_bounds.sql) refuses the sale when the seller's date could then not store its sales
--     or prizes. The summary is held from there to the end of the commit only, so that the
--     seller's other sales wait for no more of this one; its row is locked when its bounds judge
--     it, so two sales of one seller and date are judged together. A sales point that sets its
--     constraints immediate has both done as its statement ends. Its lines count for a prize as
--     the sale commits: processing judges them by when that was (sales_commits.sql).
--
-- The life of a void, an UPDATE of the ticket's estadoticket to 'ELI' and its usuario_anulacion:
--  1. `preparar` (preparar_ticket(), before the row) refuses, for a sales point, a text that would
--     show other than it reads, a write of any other than a void, a paid ticket, and a void after
--     the ticket's first draw closed or had a result, past the seller's minutes or in the name of
--     none of his users (rechazo_de_anulacion()); it writes who voided and when by the server, and
--     marks the void with its transaction.
--  2. After the row, in the order of their names: `pago` books a payment (only when `pagado`
--     becomes 'S', never in a void); `seguir` (seguir_ticket()) voids the lines, whose
--     `resumir_cambios` keeps what takes them out of the seller's summary in resumen_pendiente
--     (their `preparar` runs only when a line's number or amount is written).
--  3. The accumulation rows are taken back, as the sale wrote them.
--  4. COMMIT. `aplicar` takes the lines out of the seller's summary, as for a sale, waiting the
--     patience at most. A void never grows its bounds, so `revisar_cambio` judges nothing; what
--     the void frees of them is judged by the next sale (retiene_topes(), sales_commits.sql). The
--     void counts as it commits: processing brings back the ticket of one that came too late
--     (procesepremios2()).
--
-- The triggers of these tables, as PostgreSQL fires them: for each event before each row, after
-- each row (the foreign keys' own first), after the statement, and deferred ones at the commit;
-- within each, in the order of their names. A test holds this list to pg_trigger.
--
--   tickets         INSERT  before each row      preparar
--   tickets         INSERT  after each row       pago_al_vender
--   tickets         INSERT  at commit            cuadrar
--   tickets         UPDATE  before each row      preparar
--   tickets         UPDATE  after each row       pago
--   tickets         UPDATE  after each row       seguir
--   tickdeta        INSERT  before each row      preparar
--   tickdeta        INSERT  after the statement  admitir_altas
--   tickdeta        INSERT  after the statement  resumir_altas
--   tickdeta        UPDATE  before each row      preparar
--   tickdeta        UPDATE  after the statement  resumir_cambios
--   tickdeta        DELETE  after the statement  resumir_bajas
--   resumen_diario  INSERT  after each row       revisar_alta
--   resumen_diario  UPDATE  after each row       revisar_cambio
--   resumen_pendiente  INSERT  at commit         aplicar

CREATE FUNCTION preparar_ticket() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  -- What a sale or a void leaves out is the server's clock, whatever zone its session sets.
  momento timestamp := date_trunc('second', ahora());
  taquilla boolean := es_taquilla();  -- whether a sales point's login writes it
  anula boolean;  -- whether this write voids the ticket
  vendio text;  -- the seller's user who sells it
  falta text;
BEGIN
  NEW.fechaticket := coalesce(NEW.fechaticket, momento::date);
  NEW.horaticket := coalesce(NEW.horaticket, momento::time);
  -- A sale spells its seller's code as the house does, and it is looked up only when it does not.
  IF NOT EXISTS (SELECT FROM vendedor WHERE codvendedor = NEW.vendedor) THEN
    NEW.vendedor := coalesce(vendedor_de(NEW.vendedor), NEW.vendedor);
  END IF;
  NEW.nroticket := rtrim(NEW.nroticket);
  NEW.estadoticket := upper(coalesce(NEW.estadoticket, 'ACT'));
  NEW.montopremio := coalesce(NEW.montopremio, 0);
  NEW.premiado := upper(coalesce(NEW.premiado, 'N'));
  NEW.pagado := upper(coalesce(NEW.pagado, 'N'));
  anula := TG_OP = 'UPDATE' AND OLD.estadoticket <> 'ELI' AND NEW.estadoticket = 'ELI';
  IF TG_OP = 'INSERT' THEN
    NEW.de_taquilla := taquilla;
    -- The id of another server's transaction, in a restored dump, would name one of this.
    NEW.anulacion := NULL;
  END IF;
  -- What a sales point writes on a ticket, and the number it is found and paid by, before what it
  -- means is checked: a refusal never repeats a text that would steer the window showing it. Its
  -- texts are looked at one by one only when one of them is not clean, as a sale seldom has.
  IF taquilla THEN
    IF NOT texto_limpio(concat(NEW.nroticket, NEW.vendedor, NEW.usuario, NEW.agencia,
                               NEW.estadoticket, NEW.serial, NEW.usuario_anulacion)) THEN
      falta := rechazo_de_texto('tickets', lo_escrito(to_jsonb(NEW), to_jsonb(OLD)));
    END IF;
    IF falta IS NULL AND TG_OP = 'INSERT' THEN
      vendio := pagador_de(NEW.vendedor, NEW.usuario);
      falta := rechazo_de_venta(NEW, vendio);
      -- Who sold, as the seller's users spell him.
      NEW.usuario := coalesce(vendio, NEW.usuario);
    END IF;
    IF falta IS NOT NULL THEN
      RAISE EXCEPTION '%', falta USING ERRCODE = 'check_violation';
    END IF;
  END IF;
  -- A sales point writes a ticket's voiding columns only to void it.
  IF TG_OP = 'UPDATE' AND NOT anula AND taquilla THEN
    RAISE EXCEPTION 'El ticket % solo se puede anular', NEW.nroticket
      USING ERRCODE = 'check_violation';
  END IF;
  -- Only processing brings one back, with the verdict that its void came too late to count
  -- (sales_commits.sql), which no sales point may write.
  IF TG_OP = 'UPDATE' AND OLD.estadoticket = 'ELI' AND NEW.estadoticket <> 'ELI'
     AND NOT coalesce(OLD.anulacion_tardia IS NULL AND NEW.anulacion_tardia, false) THEN
    RAISE EXCEPTION 'El ticket % está anulado', NEW.nroticket USING ERRCODE = 'check_violation';
  END IF;
  IF anula AND 'S' IN (OLD.pagado, NEW.pagado) THEN
    RAISE EXCEPTION 'El ticket % está pagado y no se puede anular', NEW.nroticket
      USING ERRCODE = 'check_violation';
  END IF;
  IF anula AND taquilla THEN
    falta := rechazo_de_anulacion(NEW, ahora());
    IF falta IS NOT NULL THEN
      RAISE EXCEPTION '%', falta USING ERRCODE = 'check_violation';
    END IF;
    -- Who voided, as the seller's users spell him, and when by the server's clock, whatever the
    -- sales point wrote.
    NEW.usuario_anulacion := pagador_de(NEW.vendedor, NEW.usuario_anulacion);
    NEW.hora_anulacion := momento::time;
  END IF;
  IF NEW.estadoticket = 'ELI' THEN
    NEW.hora_anulacion := coalesce(NEW.hora_anulacion, momento::time);
  END IF;
  -- A sales point's void counts as it commits: processing judges it by this transaction.
  IF anula THEN
    NEW.anulacion := CASE WHEN taquilla THEN pg_current_xact_id() END;
    NEW.anulacion_tardia := NULL;
    NEW.anulacion_confirmada_el := NULL;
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
    -- Another sale of the same ticket waits for this one the patience at most (locks.sql). The
    -- seller's summary is held only as the sale commits (aplicar_pendientes()), not from here:
    -- the other sales of the seller wait for this one only then.
    PERFORM tomar_claves_de_venta(NEW.vendedor, NEW.nroticket, NULL);
  END IF;
  RETURN NEW;
END $$;

CREATE TRIGGER preparar
BEFORE INSERT OR UPDATE OF estadoticket, usuario_anulacion, hora_anulacion ON tickets
FOR EACH ROW EXECUTE FUNCTION preparar_ticket();

-- Why a sales point may not sell ticket t; null when it may. `del_vendedor` is its user as the
-- seller's users spell him, null when he is none of them. Its number is the one it is found and
-- paid by (PAGATICKETnew pads to ten digits). It is a new sale: one stored voided would be out of
-- the books by no void that the rules allow, and the back office knows no other state of a sale.
-- Who sells is one of the seller's users, as who voids or pays (pagador_de()). Stable, as format()
-- is: so the planner inlines it into the ticket's trigger, where a call cost the sale more.
CREATE FUNCTION rechazo_de_venta(t tickets, del_vendedor text) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT CASE
    WHEN t.nroticket !~ '^[0-9]{10,}$' THEN
      format('El número de ticket %s debe ser de diez dígitos o más', t.nroticket)
    WHEN t.estadoticket <> 'ACT' THEN
      format('El ticket %s no se vende en estado %s', t.nroticket, t.estadoticket)
    WHEN en_blanco(t.usuario) THEN format('Falta el usuario que vende el ticket %s', t.nroticket)
    WHEN del_vendedor IS NULL THEN
      format('El usuario %s no es del vendedor %s y no puede vender el ticket %s',
             btrim(t.usuario), t.vendedor, t.nroticket)
  END
$$;

-- Why a sales point may not void ticket t at the moment given; null when it may. A void after the
-- draw would make betting free: sell, see the result, void the losers. So it is refused once any
-- of the ticket's draws has closed, by the rules that refuse a line (rechazo_de_linea()), or has
-- had a result, withdrawn since or not; once more minutes have passed since the database stored
-- the sale than the seller, else the house, allows (minutos_para_anular()); and in any name but
-- one of the seller's users, as a payment (pagador_de()). The ticket's own date and time are the
-- sales point's to write, so the minutes count from when its lines were stored.
CREATE FUNCTION rechazo_de_anulacion(t tickets, cuando timestamp) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT CASE
    WHEN en_blanco(t.usuario_anulacion) THEN
      format('Falta el usuario que anula el ticket %s', t.nroticket)
    WHEN pagador_de(t.vendedor, t.usuario_anulacion) IS NULL THEN
      format('El usuario %s no es del vendedor %s y no puede anular el ticket %s',
             btrim(t.usuario_anulacion), t.vendedor, t.nroticket)
    WHEN s.fecha < cuando::date THEN
      format('El ticket %s tiene fecha anterior a hoy y no se puede anular', t.nroticket)
    WHEN s.cerrada IS NOT NULL THEN
      format('El sorteo de %s del %s ya cerró: el ticket %s no se puede anular', s.cerrada,
             to_char(s.fecha, 'DD/MM/YYYY'), t.nroticket)
    WHEN s.con_resultado IS NOT NULL THEN
      format('El sorteo de %s del %s ya tiene resultado: el ticket %s no se puede anular',
             s.con_resultado, to_char(s.fecha, 'DD/MM/YYYY'), t.nroticket)
    WHEN extract(epoch FROM cuando - s.vendida) > s.minutos * 60 THEN
      format('El ticket %s se vendió hace más de %s minutos y no se puede anular', t.nroticket,
             s.minutos)
  END
  FROM (SELECT min(d.fechaticket) AS fecha, min(d.grabada_el) AS vendida,
               (array_agg(d.cod_lot ORDER BY d.linea)
                  FILTER (WHERE d.fechaticket = cuando::date
                            AND cuando::time > cierre_de(l, d.fechaticket)))[1] AS cerrada,
               (array_agg(d.cod_lot ORDER BY d.linea)
                  FILTER (WHERE EXISTS (SELECT FROM primeros_resultados r
                                        WHERE r.fechapremio = d.fechaticket
                                          AND r.cod_lot = d.cod_lot)))[1] AS con_resultado,
               minutos_para_anular(t.vendedor) AS minutos
        FROM tickdeta d JOIN loterias l ON l.cod_lot = d.cod_lot
        WHERE d.vendedor = t.vendedor AND d.nroticket = t.nroticket) s
$$;

-- The minutes after its sale in which a sales point may void a seller's ticket: his "Tiempo para
-- Anular" when it holds a whole number, else the house's "Minutos Anulación"; null when neither
-- does, and then only the draws' closing times limit a void.
CREATE FUNCTION minutos_para_anular(xvendedor text) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(
    (SELECT btrim(tiempoanular)::numeric FROM vendedor
     WHERE codvendedor = xvendedor AND btrim(tiempoanular) ~ '^[0-9]+$'),
    (SELECT tiempo_anula FROM parametros_banca WHERE tiempo_anula >= 0))
$$;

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

-- Whether a lottery draws on a date: it is sold on that weekday (dia_N, as the draws' list reads
-- it, premiappalweb()).
CREATE FUNCTION juega_el(l loterias, fecha date) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT (ARRAY[l.dia_1, l.dia_2, l.dia_3, l.dia_4, l.dia_5, l.dia_6,
                l.dia_7])[extract(isodow FROM fecha)] = 'S'
$$;

-- Whether a lottery plays a kind of line (clase_de_linea()), as the lottery editor's flags say: a
-- digit by "Jugar por Digito", a triple by "Jugar en Forma Normal", a terminal by that or as an
-- animal, a combo only in a draw of two animals (a Limite Número B above 0: a single animal's
-- draw pays terminals only), and a special play only among the lottery's own (lotespec, `le`).
CREATE FUNCTION juega_la_clase(l loterias, clase text, le lotespec) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT coalesce(CASE clase
    WHEN 'Dg' THEN l.juegadigito = 'S'
    WHEN 'Tp' THEN l.jueganormal = 'S'
    WHEN 'Te' THEN 'S' IN (l.jueganormal, l.juegapar)
    WHEN 'Co' THEN l.juegapar = 'S' AND l.lim_numb > 0
    ELSE l.juegaespecial = 'S' AND le.cod_lot IS NOT NULL
  END, false)
$$;

-- Why a sales point's line d is refused by what it holds itself; null when it is not. No
-- sales-point program would send such a line (docs/sales-points.md). `cierre` is its draw's
-- closing time on its date (cierre_de()). A single expression, which the planner inlines into
-- preparar_linea(): PL/pgSQL prepares it once for the transaction, and a line passes it its rows
-- without a call that would copy them. Its texts come first, so that no message repeats a
-- character that would turn it around. What a line is refused for with the others of its ticket
-- is judged as the statement that stores them ends (admitir_lineas()).
CREATE FUNCTION rechazo_de_linea(d tickdeta, cierre time, l loterias, vl ven_lot, le lotespec,
                                 ve vendespec)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE
    WHEN NOT texto_limpio(concat(d.nroticket, d.vendedor, d.cod_lot, d.des_lot, d.tipo_jugada,
                                 d.num_normal, d.num_especial, d.especial, d.jugada, d.letras))
    THEN
      rechazo_de_texto('tickdeta', to_jsonb(d))
    WHEN d.monto <= 0 THEN
      format('Jugada %s del ticket %s: el monto debe ser mayor que cero', d.numero, d.nroticket)
    -- Digits, as many as its kind plays (clase_de_linea()).
    WHEN d.clase IS NULL OR d.numero !~ '^[0-9]+$' THEN
      format('Jugada %s del ticket %s: el número debe ser de %s dígitos', d.numero, d.nroticket,
             CASE d.tipo_jugada WHEN '2' THEN '2 o 3' ELSE '1 a 4' END)
    -- A kind that its lottery does not play, and a draw that does not take place, can never win
    -- nor be processed, yet would fill the seller's bounds (juega_la_clase(), juega_el()).
    WHEN NOT juega_la_clase(l, d.clase, le) THEN
      format('Jugada %s del ticket %s: la lotería %s no juega %s', d.numero, d.nroticket,
             d.cod_lot, CASE d.clase WHEN 'Dg' THEN 'dígitos' WHEN 'Te' THEN 'terminales'
                                     WHEN 'Tp' THEN 'triples' WHEN 'Co' THEN 'combos'
                                     ELSE concat_ws(' ', 'la jugada especial', d.especial) END)
    WHEN l.estado_act <> 'A' THEN format('La lotería %s no está activa', d.cod_lot)
    WHEN NOT juega_el(l, d.fechaticket) THEN
      format('La lotería %s no tiene sorteo el %s', d.cod_lot,
             to_char(d.fechaticket, 'DD/MM/YYYY'))
    WHEN NOT cabe_en_monto(d.tope_de_premio) AND NOT cabe_en_monto(premio_mayor(d, l, vl, le, ve))
    THEN
      format('Jugada %s del ticket %s: su premio no cabe en un monto', d.numero, d.nroticket)
    WHEN d.fechaticket < d.grabada_el::date THEN
      format('El ticket %s tiene fecha anterior a hoy', d.nroticket)
    WHEN d.fechaticket = d.grabada_el::date AND d.grabada_el::time > cierre THEN
      format('El sorteo de %s del %s ya cerró', d.cod_lot, to_char(d.fechaticket, 'DD/MM/YYYY'))
  END
$$;

-- The largest prizes of a ticket's stored lines together, each in its lottery and on its seller's
-- terms, voided or not: a void that came too late is brought back. Asked only when their bounds
-- do not fit, which a sale seldom reaches.
CREATE FUNCTION premios_mayores(xvendedor text, xnroticket text) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(premio_mayor(jsonb_populate_record(d, '{"anulada": false}'), l, vl, le, ve)),
                  0)
  FROM tickdeta d
  JOIN loterias l ON l.cod_lot = d.cod_lot
  LEFT JOIN ven_lot vl ON vl.codvendedor = d.vendedor AND vl.cod_lot = d.cod_lot
  LEFT JOIN lotespec le ON le.cod_lot = d.cod_lot AND le.especial = d.especial
  LEFT JOIN vendespec ve
    ON ve.codvendedor = d.vendedor AND ve.cod_lot = d.cod_lot AND ve.especial = d.especial
  WHERE d.vendedor = xvendedor AND d.nroticket = xnroticket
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
  -- reads them for each line, and small queries cost less to start than one that joins them. Each
  -- is read as one value: a row of fifty columns costs more to hand over column by column.
  l loterias;
  vl ven_lot;
  le lotespec;
  ve vendespec;
  hora text;  -- its draw's closing time on its date, as the lottery writes it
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
      l := (SELECT x FROM loterias x WHERE x.cod_lot = NEW.cod_lot);
      EXIT WHEN ticket.fechaticket IS NOT NULL AND l.cod_lot IS NOT NULL;
    END LOOP;
    NEW.fechaticket := ticket.fechaticket;
    NEW.anulada := ticket.anulada;
    -- A sales point's line counts as its sale commits (sales_commits.sql), which is this
    -- transaction: the id is the server's to write, also when a dump is restored.
    NEW.venta := pg_current_xact_id();
    NEW.de_taquilla := coalesce(ticket.propia AND ticket.de_taquilla, false);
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
    vl := (SELECT x FROM ven_lot x
           WHERE x.codvendedor = NEW.vendedor AND x.cod_lot = NEW.cod_lot);
    IF NEW.especial IS NOT NULL THEN
      le := (SELECT x FROM lotespec x WHERE x.cod_lot = NEW.cod_lot AND x.especial = NEW.especial);
      ve := (SELECT x FROM vendespec x
             WHERE x.codvendedor = NEW.vendedor AND x.cod_lot = NEW.cod_lot
               AND x.especial = NEW.especial);
    END IF;
    NEW.tasa_comision := tasa_de_comision(NEW.clase, l, vl, le, ve);
    -- Rounded as a prize is: no prize of the line rounds above it.
    NEW.tope_de_premio := round(premio_tope(NEW.monto, NEW.clase, l, vl, le, ve), 3);
    IF ticket.propia AND ticket.de_taquilla THEN
      -- The day's closing time is picked by itself: read inside the check, it was picked anew
      -- for each of the times that hora_de_cierre() reads it.
      hora := hora_del_dia(l, NEW.fechaticket);
      falta := rechazo_de_linea(NEW, hora_de_cierre(hora), l, vl, le, ve);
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
-- boxes read it (hora_o_nulo()). Single expressions, which the planner inlines into the checks of
-- each line and into processing's verdicts: a call of a procedure for each line cost more than
-- reading it.
CREATE FUNCTION hora_de_cierre(texto text) RETURNS time
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN texto = '' THEN NULL
              WHEN texto ~ '^([01]?[0-9]|2[0-3]):[0-5][0-9](:[0-5][0-9])?$' THEN texto::time
              ELSE coalesce(hora_o_nulo(texto), time '00:00') END
$$;

-- The closing time that a lottery gives a date's weekday, as written.
CREATE FUNCTION hora_del_dia(l loterias, fecha date) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT btrim((ARRAY[l.hora_1, l.hora_2, l.hora_3, l.hora_4, l.hora_5, l.hora_6,
                      l.hora_7])[extract(isodow FROM fecha)])
$$;

CREATE FUNCTION cierre_de(l loterias, fecha date) RETURNS time
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT hora_de_cierre(hora_del_dia(l, fecha)) $$;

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

-- Why the lines that a sales point's statement stored are refused with the others of their
-- ticket. Judged once for the statement, as it ends: a query for each line cost a sale more than
-- all its other checks. Its lines that the ticket already had count, and the ticket's total is
-- checked as the sale commits (cuadrar_ticket()); but the login may have that done sooner, so
-- that no line takes its ticket past its total, lest one follow an early check. Processing books
-- the largest prizes of a ticket together (premios_por_corregir()). The ticket holds the lock of
-- its date's draws, and this query takes a snapshot of its own: a result recorded meanwhile is
-- seen; a draw that has had one stays closed once it is withdrawn (primeros_resultados). Its name
-- puts it before the summary's trigger, which may wait for a row that another sales point holds.
CREATE FUNCTION admitir_lineas() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  falta text;
BEGIN
  SELECT CASE WHEN t.montoticket < s.monto
              THEN format('El monto del ticket %s no es la suma de sus jugadas', t.nroticket)
              ELSE format('Ticket %s: sus premios juntos no caben en un monto', t.nroticket) END
  INTO falta
  FROM (SELECT DISTINCT vendedor, nroticket FROM nuevas WHERE de_taquilla) n
  JOIN tickets t ON t.vendedor = n.vendedor AND t.nroticket = n.nroticket
  CROSS JOIN LATERAL (SELECT sum(x.monto) AS monto, sum(x.tope_de_premio) AS topes
                      FROM tickdeta x
                      WHERE x.vendedor = n.vendedor AND x.nroticket = n.nroticket) s
  WHERE t.montoticket < s.monto
     OR NOT cabe_en_monto(s.topes)
        AND NOT cabe_en_monto(premios_mayores(t.vendedor, t.nroticket))
  ORDER BY t.vendedor, t.nroticket LIMIT 1;
  IF falta IS NULL THEN
    SELECT format('El sorteo de %s del %s ya tiene resultado', n.cod_lot,
                  to_char(n.fechaticket, 'DD/MM/YYYY'))
    INTO falta
    FROM nuevas n
    WHERE n.de_taquilla
      AND EXISTS (SELECT FROM primeros_resultados r
                  WHERE r.fechapremio = n.fechaticket AND r.cod_lot = n.cod_lot)
    ORDER BY n.linea LIMIT 1;
  END IF;
  IF falta IS NOT NULL THEN
    RAISE EXCEPTION '%', falta USING ERRCODE = 'check_violation';
  END IF;
  RETURN NULL;
END $$;

CREATE TRIGGER admitir_altas AFTER INSERT ON tickdeta REFERENCING NEW TABLE AS nuevas
FOR EACH STATEMENT EXECUTE FUNCTION admitir_lineas();

-- Adds differences to the summary, in key order, waiting for a sales point that holds a row of it
-- only the patience (locks.sql).
--
-- A sale or a void changes one row, which as a rule is there and held by nobody else: it is
-- written at once. The wait runs its write in a block of its own, a subtransaction, and prepares
-- it anew each time; for a sale that cost more than all the checks of its lines. The row is locked
-- here only if nobody holds it, so nothing waits. Should another transaction have written it since
-- this statement's snapshot, the version locked is not the one this statement sees and no row is
-- updated: then, as for a row that another holds or that is not there yet, the wait writes it.
-- Either way the summary's bounds judge what it adds (sales_bounds.sql). The figures it adds are
-- those that the wait's write adds (con_paciencia()'s 'resumen').
CREATE FUNCTION sumar_al_resumen(cambios resumen_diario[]) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  cambio resumen_diario;
BEGIN
  IF cardinality(cambios) = 1 THEN
    cambio := cambios[1];
    WITH libre AS (
      SELECT ctid FROM resumen_diario WHERE vendedor = cambio.vendedor AND fecha = cambio.fecha
      FOR NO KEY UPDATE SKIP LOCKED)
    UPDATE resumen_diario r
    SET lineas = r.lineas + cambio.lineas, ventas = r.ventas + cambio.ventas,
        comision = r.comision + cambio.comision, premios = r.premios + cambio.premios,
        vendido = r.vendido + cambio.vendido, tope = r.tope + cambio.tope
    FROM libre WHERE r.ctid = libre.ctid;
    IF FOUND THEN
      RETURN;
    END IF;
  END IF;
  PERFORM con_paciencia('resumen', cambios);
END $$;

-- Once per statement, so that processing a day's prizes writes each seller's row once. The lines
-- that count make the figures; every line, voided or not, the bounds (vendido, tope).
CREATE FUNCTION resumir_lineas() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  cambios resumen_diario[];
  al_confirmar boolean := false;  -- whether they are added as the transaction commits
BEGIN
  IF TG_OP <> 'DELETE' THEN
    cambios := ARRAY(
      SELECT (vendedor, fechaticket, count(*) FILTER (WHERE NOT anulada),
              coalesce(sum(monto) FILTER (WHERE NOT anulada), 0),
              coalesce(sum(comision) FILTER (WHERE NOT anulada), 0),
              coalesce(sum(montopremio) FILTER (WHERE NOT anulada), 0), NULL, sum(monto),
              sum(tope_de_premio))::resumen_diario
      FROM nuevas GROUP BY vendedor, fechaticket);
  END IF;
  IF TG_OP <> 'INSERT' THEN
    cambios := cambios || ARRAY(
      SELECT (vendedor, fechaticket, -count(*) FILTER (WHERE NOT anulada),
              -coalesce(sum(monto) FILTER (WHERE NOT anulada), 0),
              -coalesce(sum(comision) FILTER (WHERE NOT anulada), 0),
              -coalesce(sum(montopremio) FILTER (WHERE NOT anulada), 0), NULL, -sum(monto),
              -sum(tope_de_premio))::resumen_diario
      FROM viejas GROUP BY vendedor, fechaticket);
  END IF;
  -- A sales point's sale or void adds them as it commits (aplicar_pendientes()), so that the
  -- seller's other sales wait for it only then; all of a statement's lines are a sales point's or
  -- none.
  IF TG_OP = 'INSERT' THEN
    al_confirmar := EXISTS (SELECT FROM nuevas WHERE de_taquilla);
  ELSIF TG_OP = 'UPDATE' THEN
    al_confirmar := es_taquilla();  -- a void
  END IF;
  IF al_confirmar THEN
    INSERT INTO resumen_pendiente (vendedor, fecha, lineas, ventas, comision, premios, vendido,
                                   tope)
    SELECT vendedor, fecha, lineas, ventas, comision, premios, vendido, tope FROM unnest(cambios);
  ELSE
    PERFORM sumar_al_resumen(cambios);  -- which a sales point's sale may not take past an amount
  END IF;
  RETURN NULL;
END $$;

-- Adds to the summaries, as a sales point's sale or void commits, all that its transaction has
-- left to add, in key order, holding each seller's key of the date (locks.sql) and his row from
-- here to the commit: the bounds of the summary (sales_bounds.sql) judge it there, so that two
-- sales of one seller and date are still judged together, and a sale that they refuse is refused
-- as it commits. The first of the transaction's rows to fire takes them all, and each once: those
-- that fire after it find none. A sales point that sets its constraints immediate has its
-- statement's added as the statement ends.
CREATE FUNCTION aplicar_pendientes() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  cambios resumen_diario[];
BEGIN
  WITH hechas AS (
    DELETE FROM resumen_pendiente WHERE transaccion = pg_current_xact_id() RETURNING *)
  SELECT ARRAY(
    SELECT (vendedor, fecha, sum(lineas), sum(ventas), sum(comision), sum(premios), NULL,
            sum(vendido), sum(tope))::resumen_diario
    FROM hechas GROUP BY vendedor, fecha ORDER BY vendedor, fecha)
  INTO cambios;
  IF cardinality(cambios) > 0 THEN
    PERFORM tomar_claves_de_venta(c.vendedor, NULL, c.fecha)
    FROM unnest(cambios) c ORDER BY c.vendedor, c.fecha;
    PERFORM sumar_al_resumen(cambios);
  END IF;
  RETURN NULL;
END $$;

CREATE CONSTRAINT TRIGGER aplicar AFTER INSERT ON resumen_pendiente
DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION aplicar_pendientes();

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
    PERFORM con_paciencia('sin acumulado', tabla);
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
  PERFORM vigilar_acumulado(NEW.cod_lot);
  PERFORM derechos_acumulado(NEW.cod_lot, rol) FROM taquillas() rol;
  RETURN NULL;
END $$;

CREATE TRIGGER acumulado AFTER INSERT OR DELETE ON loterias
FOR EACH ROW EXECUTE FUNCTION mantener_acumulado();

-- A sales point's accumulation row is written as docs/sales-points.md writes it: the on-line
-- monitor sums the rows by number, and hides a number whose sum is not above 0. Only what a write
-- gives or changes is checked, so that a row stored before stays as it was. It runs with its
-- owner's rights, since the sellers are looked up as the login may not.
CREATE FUNCTION revisar_acumulado() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  escrito jsonb;
  falta text;
BEGIN
  IF NOT es_taquilla() THEN
    RETURN NEW;
  END IF;
  -- An inserted row is written whole.
  escrito := CASE WHEN TG_OP = 'INSERT' THEN to_jsonb(NEW)
                  ELSE lo_escrito(to_jsonb(NEW), to_jsonb(OLD)) END;
  -- Each check by itself, in this order: as one expression with a query in it, each row ran it
  -- as a query of its own, which planned the functions it calls anew and cost a sale more than
  -- its lines' checks. A function that reads a table is planned anew in each transaction, for
  -- each accumulation table, so the usual row is judged without one: its texts clean together,
  -- its lottery's and seller's codes spelled as the house does; only another is looked at as the
  -- functions do.
  IF NOT texto_limpio(concat(NEW.codvendedor, NEW.usuario, NEW.cod_lot, NEW.fecha_acumulas,
                             NEW.numero_normal, NEW.especial, NEW.jugada)) THEN
    falta := rechazo_de_texto(TG_TABLE_NAME, escrito);
  END IF;
  -- A terminal, a triple, an animal or a special's number, or '**7' for the digit 7.
  IF falta IS NULL AND escrito ? 'numero_normal'
     AND (NEW.numero_normal::text ~ '^([0-9]{2,3}|\*\*[0-9])$') IS NOT TRUE THEN
    falta := format('%s: el número %s debe ser de 2 o 3 dígitos, o ** y un dígito', TG_TABLE_NAME,
                    NEW.numero_normal::text);
  END IF;
  -- The monitor and the lists report read a lottery's rows from its table, by the date's text.
  IF falta IS NULL AND escrito ? 'cod_lot'
     AND NOT (tabla_acumulado(rtrim(NEW.cod_lot)) = TG_TABLE_NAME
              AND EXISTS (SELECT FROM loterias WHERE cod_lot = rtrim(NEW.cod_lot)))
     AND tabla_acumulado(coalesce(loteria_de(NEW.cod_lot), '')) <> TG_TABLE_NAME THEN
    falta := format('%s: la lotería %s no es la de la tabla', TG_TABLE_NAME, NEW.cod_lot::text);
  END IF;
  -- Today's by the house's clock, which a sale writes, is a date without asking fecha_o_nulo(),
  -- whose block costs a subtransaction.
  IF falta IS NULL AND escrito ? 'fecha_acumulas'
     AND NEW.fecha_acumulas::text IS DISTINCT FROM to_char(hoy(), 'DD/MM/YYYY')
     AND to_char(fecha_o_nulo(NEW.fecha_acumulas), 'DD/MM/YYYY')
         IS DISTINCT FROM NEW.fecha_acumulas::text THEN
    falta := format('%s: fecha_acumulas %s no es una fecha dd/mm/aaaa', TG_TABLE_NAME,
                    NEW.fecha_acumulas::text);
  END IF;
  -- NaN, which the column takes, sorts above every number.
  IF falta IS NULL THEN
    falta := (SELECT format('%s: el monto %s debe ser de 0 o más', TG_TABLE_NAME, min(key))
              FROM jsonb_each_text(escrito)
              WHERE key IN ('monto_normal', 'monto_para', 'monto_parb', 'monto_digito',
                            'montoespecial')
                AND (value::numeric < 0 OR value::numeric = 'NaN')
              HAVING count(*) > 0);
  END IF;
  IF falta IS NULL AND escrito ? 'codvendedor'
     AND NOT EXISTS (SELECT FROM vendedor WHERE codvendedor = rtrim(NEW.codvendedor))
     AND vendedor_de(NEW.codvendedor) IS NULL THEN
    falta := format('%s: el vendedor %s no existe', TG_TABLE_NAME, NEW.codvendedor::text);
  END IF;
  IF falta IS NOT NULL THEN
    RAISE EXCEPTION '%', falta USING ERRCODE = 'check_violation';
  END IF;
  RETURN NEW;
END $$;

-- Puts revisar_acumulado() on a lottery's accumulation table: on a new lottery's as it is made,
-- and on every one as the procedures are loaded again.
CREATE FUNCTION vigilar_acumulado(xcod_lot text) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF to_regclass(quote_ident(tabla_acumulado(xcod_lot))) IS NOT NULL THEN
    EXECUTE format('CREATE OR REPLACE TRIGGER revisar BEFORE INSERT OR UPDATE ON %I
                    FOR EACH ROW EXECUTE FUNCTION revisar_acumulado()', tabla_acumulado(xcod_lot));
  END IF;
END $$;

SELECT vigilar_acumulado(cod_lot) FROM loterias;
