// The hotel catalogue's section, which housekeeping opens and returns from.
export const HotelSectionId = 'catalog:Hotel'
