-- The payment desk.

-- What PAGATICKETnew answers: the one list of its answers. The procedure names each by its key;
-- the desk's messages and the list in docs/sales-points.md are held to it by tests.
CREATE FUNCTION respuestas_de_pago()
RETURNS TABLE (respuesta integer, clave text, significado text)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  VALUES (0, 'pagable', 'paid (mode ''1''); payable (mode ''0'')'),
         (1, 'modo', 'a mode other than ''0'' and ''1'''),
         (3, 'sin_premio', 'no prize'),
         (4, 'sin_procesar', 'its prize is not yet known'),
         (5, 'otro_premio', 'its prize is no longer the one given'),
         (6, 'pagado', 'already paid'),
         (7, 'caducado', 'expired'),
         (8, 'no_existe', 'no such ticket and serial'),
         (9, 'anulado', 'voided'),
         (10, 'sin_pagador', 'it names nobody to pay'),
         (11, 'otro_pagador', 'who pays is not one of the seller''s users'),
         (12, 'aislamiento', 'called in a transaction that is not read committed')
$$;

-- The answer of that key. Immutable, so that a call with a constant key is read once, when the
-- procedure is planned. A key that is not on the list is an error, never an answer.
CREATE FUNCTION respuesta_de_pago(xclave text) RETURNS integer
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  codigo integer := (SELECT respuesta FROM respuestas_de_pago() WHERE clave = xclave);
BEGIN
  IF codigo IS NULL THEN
    RAISE EXCEPTION 'PAGATICKETnew no tiene la respuesta %', xclave;
  END IF;
  RETURN codigo;
END $$;

-- Mode '0' says whether a ticket can be paid and shows it; mode '1' also pays it. The checks come
-- in the order of the CASE below: the payer, the ticket, then its prize. 'sin_procesar' is a
-- prize not yet known (premio_por_procesar(), or a void that came too late and is not yet judged).
-- The sales points pay through it and may write no payment column themselves, so it runs with
-- its owner's rights (db/procedures/salespoints_rights.sql grants it).
--
-- It decides on what is committed as it pays. In read committed each of its statements reads a
-- fresh view; in repeatable read or serializable, or with a snapshot set from another
-- transaction, it would read the results and prizes as they were when that view was taken, and
-- pay a prize since corrected. So it answers 'aislamiento' there before it looks at the ticket.
CREATE FUNCTION pagaticketnew(xserial text, xcodigo_vend text, xcodigo_user text, xmodo text,
                              nticket text, xmonto numeric DEFAULT NULL,
                              OUT return_value integer, OUT filas refcursor)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  codigo text := vendedor_de(xcodigo_vend);
  -- lpad() alone would cut a longer number down to another ticket's.
  numero text := lpad(btrim(nticket), greatest(10, length(btrim(nticket))), '0');
  pagador text := pagador_de(codigo, xcodigo_user);
  t tickets;
BEGIN
  IF current_setting('transaction_isolation') <> 'read committed' THEN
    return_value := respuesta_de_pago('aislamiento');
    RETURN;
  END IF;
  IF pagador IS NULL THEN
    return_value := respuesta_de_pago(CASE WHEN en_blanco(xcodigo_user) THEN 'sin_pagador'
                                           ELSE 'otro_pagador' END);
    RETURN;
  END IF;
  IF xmodo = '1' THEN
    -- A second desk waits here, and then finds the ticket paid.
    PERFORM con_paciencia('tickets', ARRAY[codigo], ARRAY[numero]);
  ELSIF xmodo IS DISTINCT FROM '0' THEN
    return_value := respuesta_de_pago('modo');
    RETURN;
  END IF;

  -- A ticket printed without a serial is found by none, or a blank would pay it.
  SELECT * INTO t FROM tickets
  WHERE vendedor = codigo AND nroticket = numero AND upper(rtrim(serial)) = upper(rtrim(xserial))
    AND NOT en_blanco(xserial);
  IF NOT FOUND THEN
    return_value := respuesta_de_pago('no_existe');
    RETURN;
  END IF;

  -- A sales point's void that came too late (sales_commits.sql) is no void: processing judges it
  -- and brings the ticket back, and its prize is not known until then.
  return_value := respuesta_de_pago(CASE
    WHEN t.estadoticket = 'ELI' THEN
      CASE WHEN anulacion_por_deshacer(t) THEN 'sin_procesar' ELSE 'anulado' END
    WHEN t.pagado = 'S' THEN 'pagado'
    WHEN premio_por_procesar(codigo, numero) THEN 'sin_procesar'
    WHEN t.montopremio <= 0 THEN 'sin_premio'
    WHEN ticket_caducado(t.fechaticket,
                         (SELECT diascaduca FROM vendedor WHERE codvendedor = codigo))
      THEN 'caducado'
    WHEN t.montopremio <> xmonto THEN 'otro_premio'
    ELSE 'pagable' END);

  IF xmodo = '0' THEN
    OPEN filas FOR
      SELECT t.fechaticket AS fechaticket, t.horaticket AS horaticket,
             CASE t.estadoticket WHEN 'ELI' THEN 'S' ELSE 'N' END AS anulado,
             CASE t.estadoticket WHEN 'ELI' THEN 'ELI' ELSE 'ACT' END AS estadoticket,
             t.montopremio AS montopremio;
  ELSIF return_value = respuesta_de_pago('pagable') THEN
    UPDATE tickets
    SET pagado = 'S', pagado_por = pagador, pagado_el = date_trunc('second', ahora()),
        monto_pagado = montopremio
    WHERE vendedor = codigo AND nroticket = numero;
    PERFORM registrar_uso(pagador, 'PAGAR',
                          format('Ticket %s del vendedor %s por %s', numero, codigo,
                                 replace(trim_scale(t.montopremio)::text, '.', ',')));
  END IF;
END $$;

-- Who pays, as the payment records him; null when he may not. A sales point pays, voids and sells
-- in the name of one of the seller's users, never in an operator's, which is the back office's
-- alone.
--
-- Every sale of a sales point asks it. In steps, each of which keeps its plan for the session: as
-- one query, the functions within it were planned again at each call, which cost a sale a tenth.
CREATE FUNCTION pagador_de(xvendedor text, xusuario text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF en_blanco(xusuario) THEN
    RETURN NULL;
  ELSIF NOT es_taquilla() THEN
    RETURN coalesce(operador_de(xusuario), btrim(xusuario));
  ELSIF operador_de(xusuario) IS NOT NULL THEN
    RETURN NULL;
  END IF;
  RETURN (SELECT usuario FROM usuarios
          WHERE codvendedor = xvendedor AND upper(usuario) = upper(btrim(xusuario)));
END $$;

-- Each payment is kept apart from the ticket (see pagos), whoever sets PAGADO.
CREATE FUNCTION registrar_pago() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO pagos (vendedor, nroticket, pagado_por, pagado_el, monto)
  VALUES (NEW.vendedor, NEW.nroticket, NEW.pagado_por, coalesce(NEW.pagado_el, date_trunc('second', ahora())),
          coalesce(NEW.monto_pagado, NEW.montopremio));
  RETURN NULL;
END $$;

CREATE TRIGGER pago AFTER UPDATE OF pagado ON tickets FOR EACH ROW
WHEN (OLD.pagado IS DISTINCT FROM 'S' AND NEW.pagado = 'S') EXECUTE FUNCTION registrar_pago();
CREATE TRIGGER pago_al_vender AFTER INSERT ON tickets FOR EACH ROW
WHEN (NEW.pagado = 'S') EXECUTE FUNCTION registrar_pago();
