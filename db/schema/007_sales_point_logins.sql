-- The sales points' logins, kept by db/sales_points_rights.sql, so that what is made later gets
-- their rights as it is made: a new lottery's accumulation table, and every procedure that an
-- upgrade makes again.
CREATE TABLE logins_taquilla (
  rol name PRIMARY KEY
);

-- Earlier releases gave a sales point's login default privileges on every table made later, and
-- nothing else in this house sets any: whoever has them is a sales point. The upgrade then gives
-- them what they may have instead (derechos_taquillas()).
INSERT INTO logins_taquilla (rol)
SELECT DISTINCT r.rolname
FROM pg_default_acl d, aclexplode(d.defaclacl) a
JOIN pg_roles r ON r.oid = a.grantee
WHERE d.defaclrole = (SELECT oid FROM pg_roles WHERE rolname = current_user)
  AND d.defaclobjtype = 'r' AND r.rolname <> current_user;
