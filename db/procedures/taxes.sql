-- The taxes assigned to each seller, and what they come to for a date.

CREATE FUNCTION asignar_impuesto(xcodvendedor text, xcodigo_impuesto text, xporcentaje text,
                                 xoperador text DEFAULT NULL, OUT return_value integer)
LANGUAGE plpgsql AS $$
DECLARE
  xvendedor text := vendedor_de(xcodvendedor);
  porcentaje numeric := numero_o_nulo(xporcentaje);
BEGIN
  INSERT INTO vend_imp (codvendedor, codigo_impuesto, porcentaje_impuesto)
  SELECT xvendedor, codigo_impuesto, porcentaje FROM impuesto
  WHERE upper(codigo_impuesto) = upper(rtrim(xcodigo_impuesto))
    AND xvendedor IS NOT NULL AND porcentaje IS NOT NULL
    AND terminos_validos('{}', ARRAY[porcentaje])
  ON CONFLICT DO NOTHING;
  IF NOT FOUND THEN
    return_value := 1;
    RETURN;
  END IF;
  PERFORM registrar_uso(xoperador, 'AGREGAR',
                        format('Impuesto %s del vendedor %s', xcodigo_impuesto, xvendedor));
  return_value := 0;
END $$;

-- Replaces the date's taxes. Returns 55 when it has no sales, and then it has no taxes either.
CREATE FUNCTION proceseimpuestos(xfecha text, OUT return_value integer) LANGUAGE plpgsql AS $$
DECLARE
  dia date := fecha_o_nulo(xfecha);
BEGIN
  IF dia IS NULL THEN
    return_value := 1;
    RETURN;
  END IF;
  PERFORM esperar_turno('impuestos', clave_de_fecha(dia));
  DELETE FROM impuestos_procesados WHERE fecha = dia;
  INSERT INTO impuestos_procesados (fecha, codvendedor, codigo_impuesto, monto)
  SELECT dia, r.vendedor, i.codigo_impuesto, porcentaje_de(r.ventas, i.porcentaje_impuesto)
  FROM resumen_diario r
  JOIN vend_imp i ON i.codvendedor = r.vendedor
  WHERE r.fecha = dia AND r.lineas > 0;
  return_value := CASE WHEN EXISTS (SELECT FROM resumen_diario WHERE fecha = dia AND lineas > 0)
                       THEN 0 ELSE 55 END;
END $$;
