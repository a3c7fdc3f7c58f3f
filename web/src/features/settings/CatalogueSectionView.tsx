import { Card } from '../../kit/Card.tsx'
import { subGroupsOf, type CatalogueSection } from './catalogueModel.ts'
import { SettingList } from './SettingRow.tsx'

export function CatalogueSectionView({ section }: { section: CatalogueSection }) {
  const groups = subGroupsOf(section)
  return (
    <Card title={section.name}>
      <p className="muted">These settings are the same catalog entries shown in All Settings, grouped here for easier administration.</p>
      {groups.length === 0 && <SettingList settings={[]} />}
      {groups.map((group) => (
        <div key={group.heading}>
          {groups.length > 1 && <h3>{group.heading}</h3>}
          <SettingList settings={group.settings} />
        </div>
      ))}
    </Card>
  )
}
