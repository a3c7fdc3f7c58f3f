export { ConsultationsScreen } from './consultations/ConsultationsScreen.tsx'
