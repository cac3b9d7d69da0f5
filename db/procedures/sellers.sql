-- The sellers, and the regions and municipalities that their editor lists.

-- nombregrupo begins with the head's code and a blank: the editor takes the code back from it.
CREATE FUNCTION list_ven()
RETURNS TABLE (codvendedor text, nombre_vend text, direccion_vend text, telefono_vend text,
               email_vend text, clave_vend text, estado_vend text, tipode_pago text,
               perteneceal text, nombregrupo text, diascaduca numeric, comision_jefe numeric,
               impuesto numeric, rif text, nit text, minimo_tri numeric, minimo_ter numeric,
               lim_tri numeric, lim_ter numeric, comi_tri numeric, comi_ter numeric,
               p_tri_1 numeric, p_tri_2 numeric, p_tri_3 numeric, p_ter_1 numeric, p_ter_2 numeric,
               p_ter_3 numeric, pagacomodin text, montocomodin numeric, montom_digito numeric,
               lim_digito numeric, comi_digito numeric, premio_digito numeric, lim_numa numeric,
               lim_numb numeric, montom_par numeric, comispar numeric, premiopar numeric,
               sencillo_par numeric)
LANGUAGE sql STABLE AS $$
  SELECT v.codvendedor, v.nombre_vend, v.direccion_vend, v.telefono_vend, v.email_vend,
         v.clave_vend, v.estado_vend, v.tipode_pago, v.perteneceal,
         nullif(btrim(v.perteneceal), '') || ' ' || coalesce(jefe.nombre_vend, ''),
         v.diascaduca, v.comision_jefe, v.impuesto, v.rif, v.nit, v.minimo_tri, v.minimo_ter,
         v.lim_tri, v.lim_ter, v.comi_tri, v.comi_ter, v.p_tri_1, v.p_tri_2, v.p_tri_3, v.p_ter_1,
         v.p_ter_2, v.p_ter_3, v.pagacomodin, v.montocomodin, v.montom_digito, v.lim_digito,
         v.comi_digito, v.premio_digito, v.lim_numa, v.lim_numb, v.montom_par, v.comispar,
         v.premiopar, v.sencillo_par
  FROM vendedor v
  LEFT JOIN vendedor jefe ON jefe.codvendedor = v.perteneceal
  ORDER BY v.codvendedor
$$;

-- Mode '1' adds and '2' modifies. No window edits the bank account, correticks or the
-- municipality, so a modification leaves them as they are. The region is the municipality's.
-- No term is negative, the days to expiry are whole, and the rates and the tax are percentages.
CREATE FUNCTION actven(
  xmodo text, codvendedor text, nombre_vend text, direccion_vend text, telefono_vend text,
  clave_vend text, email_vend text, estado_vend text, tipode_pago text, codigobanco text,
  cuentabanco text, perteneceal text, correticks numeric, diascaduca numeric,
  comision_jefe numeric, impuesto numeric, codigo_alcaldia text, rif text, nit text,
  lim_digito numeric, premio_digito numeric, comi_digito numeric, montom_digito numeric,
  lim_numa numeric, lim_numb numeric, comispar numeric, premiopar numeric, montom_par numeric,
  sencillo_par numeric, lim_tri numeric, lim_ter numeric, comi_tri numeric, comi_ter numeric,
  minimo_tri numeric, minimo_ter numeric, p_tri_1 numeric, p_tri_2 numeric, p_tri_3 numeric,
  p_ter_1 numeric, p_ter_2 numeric, p_ter_3 numeric, pagacomodin text, montocomodin numeric,
  xcodigo_gobernacion text, xoperador text DEFAULT NULL, OUT return_value integer)
LANGUAGE plpgsql AS $$
#variable_conflict use_variable
DECLARE
  codigo text := vendedor_de(codvendedor);
  jefe text;
BEGIN
  return_value := 1;
  -- The lock stands in for a foreign key: borreven() cannot take the head away meanwhile.
  SELECT v.codvendedor INTO jefe
  FROM vendedor v WHERE v.codvendedor = vendedor_de(perteneceal) FOR KEY SHARE;
  IF (xmodo IN ('1', '2') AND estado_vend ~ '^[1-3]$' AND tipode_pago ~ '^[0-4]$'
      AND (jefe IS NOT NULL OR en_blanco(perteneceal))
      AND (diascaduca = trunc(diascaduca)) IS NOT FALSE
      AND terminos_validos(
            ARRAY[diascaduca, lim_digito, premio_digito, montom_digito, lim_numa, lim_numb,
                  premiopar, montom_par, sencillo_par, lim_tri, lim_ter, minimo_tri, minimo_ter,
                  p_tri_1, p_tri_2, p_tri_3, p_ter_1, p_ter_2, p_ter_3, montocomodin],
            ARRAY[comision_jefe, impuesto, comi_digito, comispar, comi_tri, comi_ter]))
     IS NOT TRUE THEN
    RETURN;
  END IF;

  IF xmodo = '1' THEN
    codigo := rtrim(codvendedor);
    INSERT INTO vendedor (codvendedor, codigobanco, cuentabanco, correticks, codigo_alcaldia)
    SELECT codigo, codigobanco, cuentabanco, correticks, codigo_alcaldia
    WHERE codigo ~ '^\S{1,5}$' ON CONFLICT DO NOTHING;
    IF NOT FOUND THEN
      RETURN;
    END IF;
  END IF;

  UPDATE vendedor v
  SET nombre_vend = nombre_vend, direccion_vend = direccion_vend, telefono_vend = telefono_vend,
      clave_vend = clave_vend, email_vend = email_vend, estado_vend = estado_vend,
      tipode_pago = tipode_pago, perteneceal = coalesce(jefe, ''), diascaduca = diascaduca,
      comision_jefe = round(comision_jefe, 2), impuesto = round(impuesto, 2), rif = rif, nit = nit,
      lim_digito = lim_digito, premio_digito = premio_digito, comi_digito = comi_digito,
      montom_digito = montom_digito, lim_numa = lim_numa, lim_numb = lim_numb, comispar = comispar,
      premiopar = premiopar, montom_par = montom_par, sencillo_par = sencillo_par,
      lim_tri = lim_tri, lim_ter = lim_ter, comi_tri = comi_tri, comi_ter = comi_ter,
      minimo_tri = minimo_tri, minimo_ter = minimo_ter, p_tri_1 = p_tri_1, p_tri_2 = p_tri_2,
      p_tri_3 = p_tri_3, p_ter_1 = p_ter_1, p_ter_2 = p_ter_2, p_ter_3 = p_ter_3,
      pagacomodin = pagacomodin, montocomodin = montocomodin
  WHERE v.codvendedor = codigo;

  IF FOUND THEN
    PERFORM registrar_uso(xoperador, accion_del_modo(xmodo), 'Vendedor ' || codigo);
    return_value := 0;
  END IF;
END $$;

-- What keeps a seller from being deleted, as the master tells it; null when nothing does.
-- borreven() refuses the same by itself.
CREATE FUNCTION impedimento_de_borrado(xcodvendedor text) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT CASE
    WHEN EXISTS (SELECT FROM tickets WHERE vendedor = v.codigo) THEN 'tiene tickets'
    WHEN EXISTS (SELECT FROM movimientos WHERE cod_vendedor = v.codigo) THEN 'tiene movimientos'
    WHEN EXISTS (SELECT FROM gastos WHERE vendedor = v.codigo) THEN 'tiene gastos'
    WHEN EXISTS (SELECT FROM saldosdias WHERE vendedor = v.codigo) THEN 'tiene saldos diarios'
    WHEN EXISTS (SELECT FROM impuestos_procesados WHERE codvendedor = v.codigo)
      THEN 'tiene impuestos procesados'
    WHEN EXISTS (SELECT FROM vendedor WHERE perteneceal = v.codigo AND codvendedor <> v.codigo)
      THEN 'es jefe de grupo'
  END
  FROM vendedor_de(xcodvendedor) AS v (codigo)
$$;

-- Refuses by raising. The foreign keys keep a seller who has tickets, movements, expenses,
-- balances or processed taxes; otherwise they take his parameters, taxes and users along, and
-- free his terminals.
CREATE FUNCTION borreven(xcodvendedor text, OUT return_value integer) LANGUAGE plpgsql AS $$
DECLARE
  codigo text := vendedor_de(xcodvendedor);
BEGIN
  -- A sales point that holds it up waits the patience, and then loses its transaction.
  IF coalesce(con_paciencia('vendedor', codigo), 0) = 0 THEN
    RAISE no_data_found USING MESSAGE = format('No existe el vendedor %L', xcodvendedor);
  END IF;
  -- After the delete, which has waited for whoever was joining the group.
  IF EXISTS (SELECT FROM vendedor WHERE perteneceal = codigo) THEN
    RAISE foreign_key_violation USING MESSAGE = format('El vendedor %L es jefe de grupo', codigo);
  END IF;
  return_value := 0;
END $$;

-- Mode '0' lists every region. Its callers know the name under two column names.
CREATE FUNCTION dspgbr(xmodo text, xcodigo_gobernacion text DEFAULT '')
RETURNS TABLE (codigo_gobernacion text, descripcion_gobernacion text, descri_gobernacion text)
LANGUAGE sql STABLE AS $$
  SELECT g.codigo_gobernacion, g.descripcion_gobernacion, g.descripcion_gobernacion
  FROM gobernacion g WHERE xmodo = '0' ORDER BY g.codigo_gobernacion
$$;

CREATE FUNCTION dspalcdgob(xcodigo_gobernacion text) RETURNS SETOF alcaldia
LANGUAGE sql STABLE AS $$
  SELECT * FROM alcaldia
  WHERE upper(codigo_gobernacion) = upper(rtrim(xcodigo_gobernacion)) ORDER BY codigo_alcaldia
$$;
