export { OrderDeskScreen } from './OrderDeskScreen.tsx'
