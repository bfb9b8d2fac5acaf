<resources>
	<resource name="shaders\rotating" type="shader" diffuse="textures\glow" animation="SSAT_ROTATORY_DIFFUSE_MAP" fcount="1000000000" speed="2"/>
</resources>
