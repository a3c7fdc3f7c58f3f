export { ConsultationsScreen } from './consultations/ConsultationsScreen.tsx'
export { AppointmentsScreen } from './appointments/AppointmentsScreen.tsx'
