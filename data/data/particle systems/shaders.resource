<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<resource name="particle systems\sparkle" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\chip_collect" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\chip_select" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\powerup_explosion" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\powerup_cross" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\powerup_discard" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\totem_explosion" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\totem_destroy" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\totem_discard" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\totem_swap" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\chip_key" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\totem_reshuffle" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\game_panel_key" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\game_panel_coin" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\game_panel_mana" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\game_panel_mana_bubbles_0" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\game_panel_mana_bubbles_1" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\sand_dust" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\sand_blow_out" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\totem_active" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
	<resource name="particle systems\run_chip" type="shader" diffuse="textures\glow" opacity="textures\gem_mask"/>
</resources>
