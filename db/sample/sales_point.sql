-- A stand-in for the sales-point program, for the sample houses and the tests. It writes only
-- what docs/sales-points.md allows a sales point to write, and runs none of the house's functions,
-- which a sales point may not.

CREATE SCHEMA muestra;

-- A repeatable "random" number from 0 to tope - 1.
CREATE FUNCTION muestra.azar(semilla text, tope integer) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT (abs(hashtextextended(semilla, 1) / 2) % tope)::integer
$$;

-- Adds a ticket's lines to the accumulation tables or, with signo -1, takes them out again from
-- the rows that its sale added: no amount there is ever below 0.
CREATE FUNCTION muestra.acumular(xvendedor text, xnroticket text, signo integer) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  loteria text;
  tabla text;
  f record;
BEGIN
  FOR loteria IN SELECT DISTINCT cod_lot FROM tickdeta
                 WHERE vendedor = xvendedor AND nroticket = xnroticket ORDER BY 1 LOOP
    tabla := 'acumu' || repeat(lower(loteria), 3);
    IF signo > 0 THEN
      EXECUTE format('INSERT INTO %I SELECT * FROM muestra.acumulado($1, $2, $3)', tabla)
      USING xvendedor, xnroticket, loteria;
      CONTINUE;
    END IF;
    FOR f IN SELECT * FROM muestra.acumulado(xvendedor, xnroticket, loteria) LOOP
      EXECUTE format($q$
        UPDATE %1$I
        SET monto_normal = monto_normal - $8, monto_para = monto_para - $9,
            monto_parb = monto_parb - $10, monto_digito = monto_digito - $11,
            montoespecial = montoespecial - $12
        WHERE ctid = (SELECT ctid FROM %1$I
                      WHERE (codvendedor, usuario, cod_lot, fecha_acumulas, numero_normal,
                             especial, jugada, monto_normal, monto_para, monto_parb,
                             monto_digito, montoespecial)
                            IS NOT DISTINCT FROM
                            ($1::char(5), $2::char(5), $3::char(3), $4::char(10), $5::char(3),
                             $6::char(3), $7::char(2), $8, $9, $10, $11, $12)
                      LIMIT 1 FOR UPDATE)$q$, tabla)
      USING f.codvendedor, f.usuario, f.cod_lot, f.fecha_acumulas, f.numero_normal, f.especial,
            f.jugada, f.monto_normal, f.monto_para, f.monto_parb, f.monto_digito,
            f.montoespecial;
    END LOOP;
  END LOOP;
END $$;

-- The accumulation rows of a ticket's lines in one lottery. A combo gives one for each animal.
CREATE FUNCTION muestra.acumulado(xvendedor text, xnroticket text, xcod_lot text)
RETURNS TABLE (codvendedor text, usuario text, cod_lot text, fecha_acumulas text,
               numero_normal text, monto_normal numeric, monto_para numeric, monto_parb numeric,
               monto_digito numeric, montoespecial numeric, especial text, jugada text)
LANGUAGE sql STABLE AS $$
  SELECT t.vendedor, t.usuario, d.cod_lot, to_char(t.fechaticket, 'DD/MM/YYYY'),
         CASE d.clase WHEN 'Dg' THEN '**' || d.numero
                      WHEN 'Co' THEN substr(d.numero, animal * 2 - 1, 2) ELSE d.numero END,
         CASE WHEN d.clase IN ('Te', 'Tp') THEN m.monto END,
         CASE WHEN d.clase = 'Co' AND animal = 1 THEN m.monto END,
         CASE WHEN d.clase = 'Co' AND animal = 2 THEN m.monto END,
         CASE WHEN d.clase = 'Dg' THEN m.monto END,
         CASE WHEN d.tipo_jugada = '2' THEN m.monto END,
         d.especial, d.jugada
  FROM tickets t
  JOIN tickdeta d USING (vendedor, nroticket),
       generate_series(1, CASE d.clase WHEN 'Co' THEN 2 ELSE 1 END) animal,
       LATERAL (SELECT round(d.monto)) AS m (monto)  -- in whole units, as the table keeps them
  WHERE t.vendedor = xvendedor AND t.nroticket = xnroticket AND d.cod_lot = xcod_lot
$$;

-- Sells one ticket and returns its number; its serial is 'S' followed by the seller's code and
-- the number without its zeros. A line is 'LOTTERY NUMBER AMOUNT', or for a special play
-- 'LOTTERY NUMBER AMOUNT SPECIAL DETAIL':
--   SELECT muestra.vender('00001', ARRAY['ZUL 123 10', 'ZUL 23 2.5 ZO 04']);
CREATE FUNCTION muestra.vender(xvendedor text, lineas text[], fecha date DEFAULT current_date,
                               hora time DEFAULT '10:00', xusuario text DEFAULT 'CAJA1')
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  codigo text := (SELECT codvendedor FROM vendedor
                  WHERE upper(codvendedor) = upper(rtrim(xvendedor)));
  correlativo bigint;
  ticket text;
BEGIN
  -- The seller's next number. Another sale that took the same one, and has not yet committed, is
  -- waited for as the database makes a sale of the same ticket wait (docs/sales-points.md); once it
  -- has, the number is taken and the next is tried. A lock of its own would be waited for with
  -- no patience, by the other sales points and the back office alike.
  LOOP
    SELECT coalesce(max(nroticket)::bigint, 0) + 1 INTO correlativo
    FROM tickets WHERE vendedor = codigo;
    ticket := lpad(correlativo::text, 10, '0');

    INSERT INTO tickets (nroticket, vendedor, usuario, agencia, fechaticket, horaticket,
                         estadoticket, montoticket, serial)
    SELECT ticket, codigo, xusuario, codigo, fecha, hora, 'ACT',
           sum(split_part(linea, ' ', 3)::numeric), 'S' || codigo || correlativo
    FROM unnest(lineas) linea
    ON CONFLICT DO NOTHING;
    EXIT WHEN FOUND;
  END LOOP;

  INSERT INTO tickdeta (nroticket, vendedor, fechaticket, cod_lot, tipo_jugada, num_normal,
                        monto_normal, num_especial, montoespecial, especial, jugada, des_lot,
                        letras)
  SELECT ticket, codigo, fecha, p[1], CASE WHEN normal THEN '1' ELSE '2' END,
         CASE WHEN normal THEN p[2] END, CASE WHEN normal THEN p[3]::numeric END,
         CASE WHEN NOT normal THEN p[2] END, CASE WHEN NOT normal THEN p[3]::numeric END,
         p[4], p[5], (SELECT desc_lot FROM loterias WHERE cod_lot = p[1]),
         (SELECT left(desc_jugada, 3) FROM jugadeta WHERE especial = p[4] AND jugada = p[5])
  FROM unnest(lineas) WITH ORDINALITY AS l (texto, orden),
       string_to_array(l.texto, ' ') p, LATERAL (SELECT p[4] IS NULL) AS tipo (normal)
  ORDER BY orden;

  PERFORM muestra.acumular(codigo, ticket, 1);
  RETURN ticket;
END $$;

-- Voids a ticket in the name of one of its seller's users. A sales point's void is timed by the
-- server whatever it writes; the sample houses, which the back office's login fills with sales of
-- other days, keep the time written here.
CREATE FUNCTION muestra.anular(xvendedor text, xnroticket text, xusuario text DEFAULT 'CAJA1')
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE tickets
  SET estadoticket = 'ELI', usuario_anulacion = xusuario,
      hora_anulacion = horaticket + interval '2 minutes'
  WHERE vendedor = xvendedor AND nroticket = xnroticket AND estadoticket <> 'ELI';
  IF FOUND THEN
    PERFORM muestra.acumular(xvendedor, xnroticket, -1);
  END IF;
END $$;

-- It stands for a program of its own, which every login may run: the house's functions are the
-- program's login's alone, and so would these be.
GRANT EXECUTE ON ALL ROUTINES IN SCHEMA muestra TO PUBLIC;
