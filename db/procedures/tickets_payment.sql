-- The payment desk.

-- Mode '0' says whether a ticket can be paid and shows it; mode '1' also pays it. Returns 10 when
-- it names no payer, 11 when a sales point names one who is not a user of the ticket's seller,
-- 8 for no such ticket, 9 voided, 6 already paid, 4 a prize not yet known
-- (premio_por_procesar(), or a void that came too late and is not yet judged), 3 no prize,
-- 7 expired, and 5 when the caller gives the prize it showed and the ticket's is another by now.
-- The sales points pay through it and may write no payment column themselves, so it runs with
-- its owner's rights (db/procedures/salespoints_rights.sql grants it).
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
  IF pagador IS NULL THEN
    return_value := CASE WHEN en_blanco(xcodigo_user) THEN 10 ELSE 11 END;
    RETURN;
  END IF;
  IF xmodo = '1' THEN
    -- A second desk waits here, and then finds the ticket paid.
    PERFORM con_paciencia('tickets', ARRAY[codigo], ARRAY[numero]);
  ELSIF xmodo IS DISTINCT FROM '0' THEN
    return_value := 1;
    RETURN;
  END IF;

  -- A ticket printed without a serial is found by none, or a blank would pay it.
  SELECT * INTO t FROM tickets
  WHERE vendedor = codigo AND nroticket = numero AND upper(rtrim(serial)) = upper(rtrim(xserial))
    AND NOT en_blanco(xserial);
  IF NOT FOUND THEN
    return_value := 8;
    RETURN;
  END IF;

  -- A sales point's void that came too late (sales_commits.sql) is no void: processing judges it
  -- and brings the ticket back, and its prize is not known until then.
  return_value := CASE
    WHEN t.estadoticket = 'ELI' THEN CASE WHEN anulacion_por_deshacer(t) THEN 4 ELSE 9 END
    WHEN t.pagado = 'S' THEN 6
    WHEN premio_por_procesar(codigo, numero) THEN 4
    WHEN t.montopremio <= 0 THEN 3
    WHEN ticket_caducado(t.fechaticket,
                         (SELECT diascaduca FROM vendedor WHERE codvendedor = codigo)) THEN 7
    WHEN t.montopremio <> xmonto THEN 5
    ELSE 0 END;

  IF xmodo = '0' THEN
    OPEN filas FOR
      SELECT t.fechaticket AS fechaticket, t.horaticket AS horaticket,
             CASE t.estadoticket WHEN 'ELI' THEN 'S' ELSE 'N' END AS anulado,
             CASE t.estadoticket WHEN 'ELI' THEN 'ELI' ELSE 'ACT' END AS estadoticket,
             t.montopremio AS montopremio;
  ELSIF return_value = 0 THEN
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
