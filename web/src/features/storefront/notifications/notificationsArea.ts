export { NotificationRulesPanel } from './NotificationRulesPanel.tsx'
