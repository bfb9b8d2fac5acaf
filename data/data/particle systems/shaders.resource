<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<resource name="particle systems\sparkle" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
</resources>
