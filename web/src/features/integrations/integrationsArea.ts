export { IntegrationsScreen, IntegrationsWorkspace } from './IntegrationsWorkspace.tsx'
