<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<resource name="particle systems\sparkle" type="particles"/>
	<resource name="particle systems\chip_collect" type="particles"/>
	<resource name="particle systems\chip_select" type="particles"/>
	<resource name="particle systems\powerup_explosion" type="particles"/>
	<resource name="particle systems\powerup_cross" type="particles"/>
	<resource name="particle systems\powerup_discard" type="particles"/>
	<resource name="particle systems\totem_explosion" type="particles"/>
	<resource name="particle systems\totem_destroy" type="particles"/>
	<resource name="particle systems\totem_discard" type="particles"/>
	<resource name="particle systems\totem_swap" type="particles"/>
	<resource name="particle systems\chip_key" type="particles"/>
	<resource name="particle systems\totem_reshuffle" type="particles"/>
	<resource name="particle systems\game_panel_key" type="particles"/>
	<resource name="particle systems\game_panel_coin" type="particles"/>
	<resource name="particle systems\game_panel_mana" type="particles"/>
	<resource name="particle systems\game_panel_mana_bubbles_0" type="particles"/>
	<resource name="particle systems\game_panel_mana_bubbles_1" type="particles"/>
	<resource name="particle systems\sand_dust" type="particles"/>
	<resource name="particle systems\sand_blow_out" type="particles"/>
	<resource name="particle systems\totem_active" type="particles"/>
	<resource name="particle systems\run_chip" type="particles"/>
</resources>
