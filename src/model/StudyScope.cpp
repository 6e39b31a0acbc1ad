/*
 * Defines the study-wide counters and mode flags with the starting values that resetCounters
 * restores: 1 for load-map sets and 0 for the rest.
 */
#include "model/StudyScope.h"

int StudyScope::vertexCounter = 0;
quint64 StudyScope::edgeCounter = 0;
TableIdCounter StudyScope::propTableCount{0};
TableIdCounter StudyScope::attributeTableCount{0};
TableIdCounter StudyScope::supportTableCount{0};
TableIdCounter StudyScope::loadTableCount{0};
TableIdCounter StudyScope::loadCaseCount{0};
TableIdCounter StudyScope::loadMapSetCount{1};
int StudyScope::nextMemberId = 0;
int StudyScope::nextFaceNumber = 0;
int StudyScope::linkMemberCounter = 0;
bool StudyScope::verticalPlaneMode = false;
bool StudyScope::crossMemberFusionCheck = true;

// The two mode flags are not touched here and keep their current values across a reset.
void StudyScope::resetCounters()
{
    vertexCounter = 0;
    edgeCounter = 0;
    propTableCount.reset(0);
    attributeTableCount.reset(0);
    supportTableCount.reset(0);
    loadTableCount.reset(0);
    loadCaseCount.reset(0);
    loadMapSetCount.reset(1);
    nextMemberId = 0;
    nextFaceNumber = 0;
    linkMemberCounter = 0;
}
