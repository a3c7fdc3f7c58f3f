import { keyFamily } from '../../platform/query/keyFamily.ts'

export const integrationKeys = keyFamily('integrations')
export const testStatusKeys = keyFamily('integration-test-status')
export const dataApiAppKeys = keyFamily('data-api-apps')
export const securityAuditKeys = keyFamily('security-audit')
export const paymentGatewayKeys = keyFamily('payment-gateways')
