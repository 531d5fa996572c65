# Flight and combat: building, flying and ending the missions.
target_sources(skyrend_game PRIVATE
)
