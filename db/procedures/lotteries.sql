-- The lottery master. A lottery's accumulation table follows its row: see mantener_acumulado().

-- Mode '0' lists every lottery, whatever the code.
CREATE FUNCTION dsplot(xmodo text, xcod_lot text DEFAULT '',
                       OUT return_value integer, OUT filas refcursor)
LANGUAGE plpgsql AS $$
BEGIN
  IF xmodo IS DISTINCT FROM '0' THEN
    return_value := 1;
    RETURN;
  END IF;
  return_value := 0;
  OPEN filas FOR
    SELECT l.*, j.descripcion_junta, o.descripcion_operadora
    FROM loterias l
    LEFT JOIN juntas j USING (codigo_junta)
    LEFT JOIN operadoras o USING (codigo_operadora)
    ORDER BY l.cod_lot;
END $$;

CREATE FUNCTION dspjuntas() RETURNS SETOF juntas
LANGUAGE sql STABLE AS $$ SELECT * FROM juntas ORDER BY codigo_junta $$;

CREATE FUNCTION dspoperadoras() RETURNS SETOF operadoras
LANGUAGE sql STABLE AS $$ SELECT * FROM operadoras ORDER BY codigo_operadora $$;

-- Mode '1' adds, '2' modifies, and '3' deletes by the code alone. An empty board or draw-operator
-- code keeps the stored one.
--
-- A negative amount, a commission or a tax above 100 and a closing time that is neither empty nor
-- a time of day are refused. The schema decides the rest: a malformed code, an unknown board, and
-- the delete of a lottery that ticket lines, results, balances or dupletas carry. Its parameters
-- and blocks go with it.
CREATE FUNCTION actlot(
  xmodo text, xcod_lot text, xdesc_lot text,
  xlim_digito numeric, xpremio_digito numeric, xcomi_digito numeric, xmontom_digito numeric,
  xlim_numa numeric, xlim_numb numeric, xcomispar numeric, xpremiopar numeric,
  xmontom_par numeric, xsencillo_par numeric,
  xlim_tri numeric, xlim_ter numeric, xcomi_tri numeric, xcomi_ter numeric,
  xminimo_tri numeric, xminimo_ter numeric,
  xp_tri_1 numeric, xp_tri_2 numeric, xp_tri_3 numeric,
  xp_ter_1 numeric, xp_ter_2 numeric, xp_ter_3 numeric,
  xdia_1 text, xdia_2 text, xdia_3 text, xdia_4 text, xdia_5 text, xdia_6 text, xdia_7 text,
  xhora_1 text, xhora_2 text, xhora_3 text, xhora_4 text, xhora_5 text, xhora_6 text, xhora_7 text,
  xestado_act text, xcerrada text,
  xjuegaespecial text, xjuegapar text, xjuegadigito text, xjueganormal text, xpagacomodin text,
  xmontocomodin numeric, ximpuesto numeric,
  codigo_junta text DEFAULT '', codigo_operadora text DEFAULT '', xoperador text DEFAULT NULL,
  OUT return_value integer)
LANGUAGE plpgsql AS $$
DECLARE
  codigo text := loteria_de(xcod_lot);
BEGIN
  return_value := 1;
  IF xmodo IN ('1', '2') AND NOT (
       terminos_validos(
         ARRAY[xlim_digito, xpremio_digito, xmontom_digito, xlim_numa, xlim_numb, xpremiopar,
               xmontom_par, xsencillo_par, xlim_tri, xlim_ter, xminimo_tri, xminimo_ter,
               xp_tri_1, xp_tri_2, xp_tri_3, xp_ter_1, xp_ter_2, xp_ter_3, xmontocomodin],
         ARRAY[xcomi_digito, xcomispar, xcomi_tri, xcomi_ter, ximpuesto])
       AND horas_validas(ARRAY[xhora_1, xhora_2, xhora_3, xhora_4, xhora_5, xhora_6, xhora_7])) THEN
    RETURN;
  END IF;
  IF xmodo = '1' THEN
    codigo := btrim(xcod_lot);
    INSERT INTO loterias (cod_lot) VALUES (codigo);
  END IF;

  IF xmodo IN ('1', '2') THEN
    UPDATE loterias l
    SET desc_lot = xdesc_lot,
        lim_digito = xlim_digito, premio_digito = xpremio_digito, comi_digito = xcomi_digito,
        montom_digito = xmontom_digito,
        lim_numa = xlim_numa, lim_numb = xlim_numb, comispar = xcomispar, premiopar = xpremiopar,
        montom_par = xmontom_par, sencillo_par = xsencillo_par,
        lim_tri = xlim_tri, comi_tri = xcomi_tri, minimo_tri = xminimo_tri,
        lim_ter = xlim_ter, comi_ter = xcomi_ter, minimo_ter = xminimo_ter,
        p_tri_1 = xp_tri_1, p_tri_2 = xp_tri_2, p_tri_3 = xp_tri_3,
        p_ter_1 = xp_ter_1, p_ter_2 = xp_ter_2, p_ter_3 = xp_ter_3,
        dia_1 = xdia_1, dia_2 = xdia_2, dia_3 = xdia_3, dia_4 = xdia_4, dia_5 = xdia_5,
        dia_6 = xdia_6, dia_7 = xdia_7,
        hora_1 = xhora_1, hora_2 = xhora_2, hora_3 = xhora_3, hora_4 = xhora_4, hora_5 = xhora_5,
        hora_6 = xhora_6, hora_7 = xhora_7,
        estado_act = xestado_act, cerrada = xcerrada,
        juegaespecial = xjuegaespecial, juegapar = xjuegapar, juegadigito = xjuegadigito,
        jueganormal = xjueganormal, pagacomodin = xpagacomodin,
        montocomodin = xmontocomodin, impuesto = ximpuesto,
        codigo_junta = coalesce(nullif(btrim(actlot.codigo_junta), ''), l.codigo_junta),
        codigo_operadora = coalesce(nullif(btrim(actlot.codigo_operadora), ''), l.codigo_operadora)
    WHERE l.cod_lot = codigo;
  ELSIF xmodo = '3' THEN
    -- A sales point that holds it up waits the patience, and then loses its transaction.
    PERFORM WHERE con_paciencia('loteria', codigo) > 0;
  END IF;

  IF FOUND THEN
    PERFORM registrar_uso(xoperador, accion_del_modo(xmodo), 'Loteria ' || codigo);
    return_value := 0;
  END IF;
EXCEPTION WHEN integrity_constraint_violation OR data_exception THEN
  return_value := 1;
END $$;
