export { IntegrationsScreen, IntegrationsWorkspace } from './IntegrationsWorkspace.tsx'
export { IntegrationTestsScreen } from './testRun/IntegrationTestsScreen.tsx'
export { SecurityAuditScreen } from './audit/SecurityAuditScreen.tsx'
