-- The money rules of one ticket line (docs/money-rules.md), each written once.
--
-- They are single expressions over rows that the caller has joined, so the planner inlines them
-- and they cost the same for one line as for a million. The rows are the lottery (l), the
-- seller's parameters for it (vl), and the lottery's and the seller's parameters for the line's
-- special play (le, ve); the last three come from outer joins and may be null.

-- 'Dg' digit, 'Te' terminal or animal, 'Tp' triple, 'Co' combo, 'Te2' and 'Tp2' special terminal
-- and triple; null for a line of no known kind.
CREATE FUNCTION clase_de_linea(tipo_jugada text, numero text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE tipo_jugada
    WHEN '1' THEN (ARRAY['Dg', 'Te', 'Tp', 'Co'])[length(numero)]
    WHEN '2' THEN (ARRAY[NULL, 'Te2', 'Tp2'])[length(numero)]
  END
$$;

CREATE FUNCTION tasa_de_comision(clase text, l loterias, vl ven_lot, le lotespec, ve vendespec)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT coalesce(CASE clase
    WHEN 'Dg' THEN coalesce(vl.comi_digito, l.comi_digito)
    WHEN 'Tp' THEN coalesce(vl.comi_tri, l.comi_tri)
    WHEN 'Te' THEN
      coalesce(vl.comi_ter, CASE WHEN l.juegapar = 'S' THEN l.comispar ELSE l.comi_ter END)
    WHEN 'Co' THEN coalesce(vl.comispar, l.comispar)
    WHEN 'Te2' THEN coalesce(le.comi_ter, ve.comi_ter)
    WHEN 'Tp2' THEN coalesce(le.comi_tri, ve.comi_tri)
  END::numeric, 0)
$$;

-- A product, not a division: numeric division rounds, multiplication never does.
CREATE FUNCTION porcentaje_de(monto numeric, tasa numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT trim_scale(monto * tasa * 0.01) $$;

-- One prize factor, or 0 when the line does not hit it. The seller's factors of a family hold
-- only when the first of them is above 0: his editors store 0 in the fields they hide.
CREATE FUNCTION factor_si(acierta boolean, primero_propio numeric, propio numeric, general numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN acierta
              THEN coalesce(CASE WHEN primero_propio > 0 THEN propio ELSE general END, 0)
              ELSE 0 END
$$;

-- The prize of line d under result r; 0 when r is null or the line is voided. A line's number is
-- never empty when it has a kind, so an empty result field hits nothing.
CREATE FUNCTION premio_de_linea(d tickdeta, r premiar, l loterias, vl ven_lot, le lotespec,
                                ve vendespec)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT round(d.monto * CASE
    WHEN d.anulada THEN 0
    WHEN d.clase = 'Te' THEN
        factor_si(d.numero = r.pri_terminal, vl.p_ter_1, vl.p_ter_1, l.p_ter_1)
      + factor_si(d.numero = r.seg_terminal, vl.p_ter_1, vl.p_ter_2, l.p_ter_2)
      + factor_si(d.numero = r.ter_terminal, vl.p_ter_1, vl.p_ter_3, l.p_ter_3)
      + factor_si(d.numero IN (r.premio_para, r.premio_parb),
                  vl.sencillo_par, vl.sencillo_par, l.sencillo_par)
    WHEN r.premio_simple <> '' THEN 0  -- a single-animal draw pays terminals only
    WHEN d.clase = 'Tp' THEN
        factor_si(d.numero = r.pri_triple, vl.p_tri_1, vl.p_tri_1, l.p_tri_1)
      + factor_si(d.numero = r.seg_triple, vl.p_tri_1, vl.p_tri_2, l.p_tri_2)
      + factor_si(d.numero = r.ter_triple, vl.p_tri_1, vl.p_tri_3, l.p_tri_3)
    WHEN d.clase = 'Dg' THEN
        factor_si(d.numero = r.prem_digito, vl.premio_digito, vl.premio_digito, l.premio_digito)
    WHEN d.clase = 'Co' THEN
        factor_si(d.numero = r.premio_para || r.premio_parb,
                  vl.premiopar, vl.premiopar, l.premiopar)
    WHEN d.especial = r.especial AND d.jugada = r.jugada THEN
        factor_si(d.clase = 'Tp2' AND d.numero = r.triple_especial,
                  ve.p_tri_1, ve.p_tri_1, le.p_tri_1)
      + factor_si(d.clase = 'Te2' AND d.numero = r.terminal_especial,
                  ve.p_ter_1, ve.p_ter_1, le.p_ter_1)
    ELSE 0
  END, 3)
$$;

-- The result that hits line d wherever it can: premio_de_linea() under it is the largest prize the
-- line could win.
CREATE FUNCTION sorteo_acertado(d tickdeta) RETURNS premiar LANGUAGE sql STABLE AS $$
  SELECT jsonb_populate_record(NULL::premiar, jsonb_build_object(
    'especial', d.especial, 'jugada', d.jugada, 'premio_simple', '',
    'prem_digito', CASE WHEN length(d.numero) = 1 THEN d.numero END,
    'pri_terminal', CASE WHEN length(d.numero) = 2 THEN d.numero END,
    'seg_terminal', CASE WHEN length(d.numero) = 2 THEN d.numero END,
    'ter_terminal', CASE WHEN length(d.numero) = 2 THEN d.numero END,
    'terminal_especial', CASE WHEN length(d.numero) = 2 THEN d.numero END,
    'pri_triple', CASE WHEN length(d.numero) = 3 THEN d.numero END,
    'seg_triple', CASE WHEN length(d.numero) = 3 THEN d.numero END,
    'ter_triple', CASE WHEN length(d.numero) = 3 THEN d.numero END,
    'triple_especial', CASE WHEN length(d.numero) = 3 THEN d.numero END,
    'premio_para', CASE length(d.numero) WHEN 2 THEN d.numero WHEN 4 THEN left(d.numero, 2) END,
    'premio_parb', CASE length(d.numero) WHEN 2 THEN d.numero WHEN 4 THEN substr(d.numero, 3) END))
$$;

-- The largest prize line d could win, in its lottery and on its seller's terms.
CREATE FUNCTION premio_mayor(d tickdeta, l loterias, vl ven_lot, le lotespec, ve vendespec)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT premio_de_linea(d, sorteo_acertado(d), l, vl, le, ve)
$$;

-- No prize of an amount is larger than this: the amount times every factor that could pay a line
-- of its kind, the seller's and the lottery's together (premio_de_linea() takes one of each).
-- Cheap, so that premio_mayor() is asked only above it.
CREATE FUNCTION premio_tope(monto numeric, clase text, l loterias, vl ven_lot, le lotespec,
                            ve vendespec)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT monto * CASE clase
    WHEN 'Te' THEN
      greatest(l.p_ter_1, 0) + greatest(l.p_ter_2, 0) + greatest(l.p_ter_3, 0) +
      greatest(l.sencillo_par, 0) + greatest(vl.p_ter_1, 0) + greatest(vl.p_ter_2, 0) +
      greatest(vl.p_ter_3, 0) + greatest(vl.sencillo_par, 0)
    WHEN 'Tp' THEN
      greatest(l.p_tri_1, 0) + greatest(l.p_tri_2, 0) + greatest(l.p_tri_3, 0) +
      greatest(vl.p_tri_1, 0) + greatest(vl.p_tri_2, 0) + greatest(vl.p_tri_3, 0)
    WHEN 'Dg' THEN greatest(l.premio_digito, 0) + greatest(vl.premio_digito, 0)
    WHEN 'Co' THEN greatest(l.premiopar, 0) + greatest(vl.premiopar, 0)
    WHEN 'Tp2' THEN greatest(le.p_tri_1, 0) + greatest(ve.p_tri_1, 0)
    WHEN 'Te2' THEN greatest(le.p_ter_1, 0) + greatest(ve.p_ter_1, 0)
    ELSE 0 END
$$;

-- Whether an amount can be stored: the books keep every amount as a numeric(18, 3).
CREATE FUNCTION cabe_en_monto(valor numeric) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT round(abs(valor), 3) < 1e15 $$;

-- A prize as the books can hold it. One too large to store is booked as none, so that it stops no
-- day's processing and is paid to nobody; db/checks/ lists it.
CREATE FUNCTION premio_asentable(premio numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN cabe_en_monto(premio) THEN premio ELSE 0 END
$$;

-- Every number that premio_de_linea() compares a line with: a line on any other wins nothing.
CREATE FUNCTION numeros_sorteados(r premiar) RETURNS text[]
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT ARRAY[r.pri_triple, r.seg_triple, r.ter_triple, r.pri_terminal, r.seg_terminal,
               r.ter_terminal, r.prem_digito, r.triple_especial, r.terminal_especial,
               r.premio_para, r.premio_parb, r.premio_para || r.premio_parb]::text[]
$$;

-- Whether it is too late to pay a ticket, given its seller's days of grace.
CREATE FUNCTION ticket_caducado(fechaticket date, diascaduca numeric) RETURNS boolean
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT hoy() - fechaticket > coalesce(diascaduca, 5)
$$;
