export { ExpensesScreen } from './ExpensesScreen.tsx'
