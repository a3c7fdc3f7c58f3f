// The assistant-access area's parts, fetched together.
export { McpStaffPanel } from './McpStaffPanel.tsx'
export { MyMcpNumbersScreen } from './MyMcpNumbersScreen.tsx'
export { PublicMcpSection } from './PublicMcpSection.tsx'
