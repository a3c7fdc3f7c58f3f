export { ReservationsScreen } from './frontDesk/ReservationsScreen.tsx'
