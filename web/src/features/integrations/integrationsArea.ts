export { IntegrationsScreen, IntegrationsWorkspace } from './IntegrationsWorkspace.tsx'
export { IntegrationTestsScreen } from './testRun/IntegrationTestsScreen.tsx'
