<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<resource name="shaders\still" type="shader" diffuse="textures\gem" opacity="textures\gem_mask" mipmap="1" clamp="true"/>
	<resource name="shaders\net" type="shader" diffuse="textures\rings" animation="SSAT_NET" net_width="2" net_height="2" fcount="4" speed="4" random="true"/>
	<resource name="shaders\sequence" type="shader" diffuse="textures\strip" animation="SSAT_SEQUENCE" net_width="16" net_height="16" fcount="8" speed="0.5"/>
	<resource name="shaders\rotating" type="shader" diffuse="textures\glow" animation="SSAT_ROTATORY_DIFFUSE_MAP" fcount="3" speed="2"/>
	<resource name="shaders\rotating_opacity" type="shader" opacity="textures\gem_mask" animation="SSAT_ROTATORY_OPACITY_MAP" fcount="2" speed="1"/>
	<resource name="shaders\rotating_both" type="shader" diffuse="textures\gem" opacity="textures\gem_mask" animation="SSAT_ROTATORY_DIFFUSE_AND_OPACITY_MAPS" fcount="5" speed="-3"/>
	<resource name="shaders\bordered" type="shader" diffuse="textures\backdrop" border="" clamp_u="true" clamp_v="false" texture_scale="2 0.5" texture_offset="0.25 -1"/>
</resources>
