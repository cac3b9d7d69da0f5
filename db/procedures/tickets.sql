-- Looking a ticket up, checking it against the day's results, and the expired tickets.

-- One row for each play of a ticket, in the order of its text. A special play's number travels in
-- num_normal too.
CREATE FUNCTION xmuestraticket(xfecha text, xcodigo_vend text, xnroticket text,
                               xmodo text DEFAULT '2')
RETURNS TABLE (vendedor text, nombre_vend text, usuario text, fechaticket date, hora_venta text,
               statust text, estadoticket text, cod_lot text, des_lot text, tipo_jugada text,
               num_normal text, monto_normal numeric, montoespecial numeric, especial text,
               jugada text, letras text)
LANGUAGE sql STABLE AS $$
  SELECT t.vendedor, v.nombre_vend, t.usuario, t.fechaticket, t.horaticket::text, estado, estado,
         d.cod_lot, coalesce(nullif(btrim(d.des_lot), ''), l.desc_lot), d.tipo_jugada, d.numero,
         d.monto_normal, d.montoespecial, d.especial, d.jugada,
         coalesce(nullif(btrim(d.letras), ''), j.desc_jugada)
  FROM tickets t
  JOIN vendedor v ON v.codvendedor = t.vendedor
  JOIN tickdeta d ON d.vendedor = t.vendedor AND d.nroticket = t.nroticket
  JOIN loterias l ON l.cod_lot = d.cod_lot
  LEFT JOIN jugadeta j ON j.especial = d.especial AND j.jugada = d.jugada,
  LATERAL (SELECT CASE t.estadoticket WHEN 'ELI' THEN 'ELI' ELSE 'ACT' END) AS e (estado)
  WHERE t.vendedor = (SELECT vendedor_de(xcodigo_vend)) AND t.nroticket = rtrim(xnroticket)
    AND t.fechaticket = a_fecha(xfecha)
  ORDER BY d.cod_lot, d.tipo_jugada, d.linea
$$;

CREATE FUNCTION muestraticket(xfecha text, xcodigo_vend text, xnroticket text,
                              xmodo text DEFAULT '0')
RETURNS TABLE (usuario text, fechaticket date, hora_venta text, estadoticket text, cod_lot text,
               des_lot text, tipo_jugada text, num_normal text, monto_normal numeric,
               montoespecial numeric, jugada text, letras text)
LANGUAGE sql STABLE AS $$
  SELECT usuario, fechaticket, hora_venta, estadoticket, cod_lot, des_lot, tipo_jugada, num_normal,
         monto_normal, montoespecial, jugada, letras
  FROM xmuestraticket(xfecha, xcodigo_vend, xnroticket)
$$;

-- The tickets of that number and date, one for each seller. It probes the key once for each
-- seller (the LIMIT keeps it so), where a join would read all of the day's tickets.
CREATE FUNCTION listar_ticketsv(xnroticket text, xfecha text)
RETURNS TABLE (vendedor text, horaticket text, montoticket numeric, montopremio numeric)
LANGUAGE sql STABLE AS $$
  SELECT t.vendedor, t.horaticket::text, t.montoticket,
         CASE t.estadoticket WHEN 'ELI' THEN 0 ELSE t.montopremio END
  FROM vendedor v,
  LATERAL (SELECT * FROM tickets
           WHERE vendedor = v.codvendedor AND nroticket = rtrim(xnroticket) LIMIT 1) t
  WHERE t.fechaticket = a_fecha(xfecha)
  ORDER BY v.codvendedor
$$;

-- The draws of a date with their results; a field without a result is empty.
CREATE FUNCTION premiappal(xfecha text)
RETURNS TABLE (cod_lot text, desc_lot text, pritri text, segtri text, tertri text, priter text,
               segter text, terter text, tries text, desjug text, desesp text, predig text,
               teres text, jueganormal text, juegaespecial text, procesado text, juegapar text,
               premio_para text, premio_parb text, premio_simple text, hora_cierre text)
LANGUAGE sql STABLE AS $$
  SELECT s.cod_lot, s.desc_lot, s.pri_triple, s.seg_triple, s.ter_triple, s.pri_terminal,
         s.seg_terminal, s.ter_terminal, s.triple_especial, sin_blancos(j.desc_jugada),
         sin_blancos(e.desc_espec), s.prem_digito, s.terminal_especial, s.jueganormal,
         s.juegaespecial, s.procesado, s.juegapar, s.premio_para, s.premio_parb, s.premio_simple,
         s.hora_cierre
  FROM premiappalweb(xfecha, '1') s
  LEFT JOIN jugadas e ON e.especial = s.especial
  LEFT JOIN jugadeta j ON j.especial = s.especial AND j.jugada = s.jugada
  ORDER BY s.cod_lot
$$;

CREATE FUNCTION premio_sin_cobrar(t tickets) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT t.montopremio > 0 AND t.pagado <> 'S' AND t.estadoticket <> 'ELI'
$$;

-- For the sellers of a list of five-character codes. Mode '0': the prizes that expired unpaid.
-- Any other: the count and amount of each day's tickets, in the last two columns.
CREATE FUNCTION rpttckc(xfechad text, xfechah text, xvendedores text, xmodo text)
RETURNS TABLE (vendedor text, nroticket text, fechaticket date, estadoticket text,
               montoticket numeric, montopremio numeric)
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_custom_plan AS $$
DECLARE
  desde date := a_fecha(xfechad);
  hasta date := a_fecha(xfechah);
  elegidos text[] := ARRAY(SELECT vendedor_de(codigo) FROM partir_codigos(xvendedores, 5) codigo);
BEGIN
  IF xmodo = '0' THEN
    RETURN QUERY
      SELECT t.vendedor::text, t.nroticket::text, t.fechaticket, 'ACT', t.montoticket::numeric,
             t.montopremio::numeric
      FROM tickets t JOIN vendedor v ON v.codvendedor = t.vendedor
      WHERE t.fechaticket BETWEEN desde AND hasta AND t.vendedor = ANY (elegidos)
        AND premio_sin_cobrar(t) AND ticket_caducado(t.fechaticket, v.diascaduca)
      ORDER BY t.vendedor, t.fechaticket, t.nroticket;
  ELSE
    RETURN QUERY
      SELECT t.vendedor::text, '', t.fechaticket, '', count(*)::numeric, sum(t.montoticket)
      FROM tickets t
      WHERE t.fechaticket BETWEEN desde AND hasta AND t.vendedor = ANY (elegidos)
        AND t.estadoticket <> 'ELI'
      GROUP BY t.vendedor, t.fechaticket
      ORDER BY t.vendedor, t.fechaticket;
  END IF;
END $$;

-- A seller's expired tickets. Mode '0' all, '1' voided, '2' with an unpaid prize, '3' paid. The
-- page adds up every row, so a voided ticket shows its amount only among the voided ones.
CREATE FUNCTION hcaduca(xmodo text, fechad text, fechah text, xvendedor text)
RETURNS TABLE (nroticket text, usuario text, fechaticket date, horaticket text,
               montoticket numeric, montopremio numeric)
LANGUAGE sql STABLE AS $$
  SELECT t.nroticket, t.usuario, t.fechaticket, t.horaticket::text,
         CASE WHEN t.estadoticket <> 'ELI' OR xmodo = '1' THEN t.montoticket ELSE 0 END,
         CASE WHEN t.estadoticket <> 'ELI' THEN t.montopremio ELSE 0 END
  FROM tickets t JOIN vendedor v ON v.codvendedor = t.vendedor
  WHERE t.vendedor = (SELECT vendedor_de(xvendedor))
    AND t.fechaticket BETWEEN a_fecha(fechad) AND a_fecha(fechah)
    AND ticket_caducado(t.fechaticket, v.diascaduca)
    AND CASE xmodo WHEN '0' THEN true
                   WHEN '1' THEN t.estadoticket = 'ELI'
                   WHEN '2' THEN premio_sin_cobrar(t)
                   WHEN '3' THEN t.pagado = 'S' AND t.estadoticket <> 'ELI' END
  ORDER BY t.fechaticket, t.nroticket
$$;
